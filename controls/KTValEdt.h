// SPDX-License-Identifier: MIT
#pragma once

// TSliderEdit: a self-drawn editor for one integer between MinValue and MaxValue, with a numeric
// readout, two spin buttons, a "0" reset button and a ruler with ticks and a 3D thumb.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/components/Controls.h"
#include "platform/drawing/Canvas.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Text.h"

enum TRulerDirection { rdHorizontal, rdVertical };
enum TTickStyle { tsNone, tsMinMax, tsAll };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A track of Length pixels over the values MinValue..MaxValue.
// With Inverted, positions count from the other end: the maximum lies at 0.
struct TTrack {
    int Length = 0;
    int MinValue = 0;
    int MaxValue = 0;
    bool Inverted = false;

    bool operator==(const TTrack&) const = default;
};

// Where the ruler's ticks go. A position along the ruler is an X in the horizontal layout and a
// Y in the vertical one; the two strokes of every tick straddle the groove's middle row or
// column. Values are 64-bit: they come from unchecked property values.
struct TTickLayout {
    int64_t Middle = 0;     // the groove's middle row (horizontal) or column (vertical)
    int64_t LongLength = 0; // stroke length of the long ticks; the short ones' is 3
    // The end at the groove's left or top, the zero tick if there is one, the other end.
    std::array<int64_t, 3> Long{};
    int LongCount = 0;
    // Tenths of the groove, counted from its left or top edge.
    std::array<int64_t, 9> Short{};
    int ShortCount = 0;
};

class TSliderEdit;

// The ruler's ticks as a host places them, on a ruler whose positions stand for values on a scale
// of the host's: fractions of the track from the minimum's end, each 0 to 1.
struct TRulerTicks {
    std::vector<double> Long;  // drawn as the long ticks, the ends among them
    std::vector<double> Short; // drawn as the short ticks, unless ClassicShort
    // The short ticks at every tenth of the groove, as the classic ruler draws them.
    bool ClassicShort = false;
    bool operator==(const TRulerTicks&) const = default;
};

// What the user's input asks of the value (TSliderEdit::UserRequest).
enum TUserRequest {
    urSmallStep,   // an arrow key, a spin button or a notch of the wheel
    urMediumStep,  // the same with Shift, or Page Up and Page Down
    urLargeStep,   // the same with Ctrl
    urMinimum,     // Home
    urMaximum,     // End
    urZero,        // the 0 key or the reset button
    urDrag,        // the left button held on the ruler: the thumb follows the pointer
    urDragPastEnd, // the same with the pointer beyond an end of the track: the value of that end
    urRelease,     // the left button let go, which ends a drag
    urAccessible   // a value an assistive tool sets
};

// The control's eight colours and the two thumb shades derived from SliderBorder. Every change
// repaints the owning control.
class TColors : public TPersistent {
public:
    // Only a TCustomControl is kept as the owner to repaint; anything else (or nullptr) is not.
    explicit TColors(TObject* AOwner);

    // Copies the eight colours of Source (a TColors) through the setters.
    void Assign(TPersistent* Source) override;

    TColor Background() const { return FBackground; }
    void SetBackground(TColor Value);
    TColor NumBackground() const { return FNumBackground; }
    void SetNumBackground(TColor Value);
    TColor NumFrame() const { return FNumFrame; }
    void SetNumFrame(TColor Value);
    TColor Ruler() const { return FRuler; }
    void SetRuler(TColor Value);
    TColor SliderBorder() const { return FSliderBorder; }
    void SetSliderBorder(TColor Value);
    TColor SliderTop() const { return FSliderTop; }
    void SetSliderTop(TColor Value);
    TColor SliderMark() const { return FSliderMark; }
    void SetSliderMark(TColor Value);
    TColor TickMarks() const { return FTickMarks; }
    void SetTickMarks(TColor Value);

    // The thumb's bevel colours, derived from SliderBorder when it was last written.
    TColor FHighlight = 0;
    TColor FShadow = 0;

private:
    void SetColor(TColor& Field, TColor Value);
    static void UpdateShades(TColor Color, TColor& Light, TColor& Dark, int LightLevel,
                             int DarkLevel);

    TColor FBackground = clBtnFace;
    TColor FNumBackground = clBlack;
    TColor FNumFrame = clWindowFrame;
    TColor FRuler = clBtnFace;
    TColor FSliderBorder = clSilver;
    TColor FSliderTop = clBtnFace;
    TColor FSliderMark = clBlue;
    TColor FTickMarks = clBtnText;
    TCustomControl* FOwner = nullptr;
};

// The colours a host offers as properties of its own, in the order of its property list: the
// colour set's, and the readout's digits, which are the font's.
enum TColorRole {
    crBackground,
    crDisplayBackground,
    crDisplayFrame,
    crDisplayText,
    crRuler,
    crSliderBorder,
    crSliderTop,
    crSliderMark,
    crTick,
    kColorRoleCount
};

class TSliderEdit : public TCustomControl {
public:
    explicit TSliderEdit(TComponent* AOwner);
    ~TSliderEdit() override;

    TBevelCut BevelStyle() const { return FBevelStyle; }
    void SetBevelStyle(TBevelCut Value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    TColors* Colors() const { return FColors.get(); }
    // Copies the given set's colours into the control's own set, then repaints.
    void SetColors(TColors* Value);
    int DisplayWidth() const { return FDisplayWidth; }
    void SetDisplayWidth(int Value);
    bool FocusRect() const { return FFocusRect; }
    void SetFocusRect(bool Value);
    int LargeChange() const { return FLargeChange; }
    void SetLargeChange(int Value) { FLargeChange = Value; }
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value);
    int MediumChange() const { return FMediumChange; }
    void SetMediumChange(int Value) { FMediumChange = Value; }
    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value);
    int SmallChange() const { return FSmallChange; }
    void SetSmallChange(int Value) { FSmallChange = Value; }
    TRulerDirection RulerDirection() const { return FRulerDirection; }
    void SetRulerDirection(TRulerDirection Value);
    int SliderWidth() const { return FSliderWidth; }
    void SetSliderWidth(int Value);
    int SpinBtnHeight() const { return FSpinBtnHeight; }
    void SetSpinBtnHeight(int Value);
    TTickStyle TickStyle() const { return FTickStyle; }
    void SetTickStyle(TTickStyle Value);
    int Value() const { return FValue; }
    // Clamps into MinValue..MaxValue (upper bound last), stores and notifies; a request equal
    // to the current value does nothing.
    void SetValue(int Value);

    TNotifyEvent OnChange;

    // Not stored with the form; for hosts that offer the control elsewhere.
    // The ruler's maximum at its left end (or at the bottom in the vertical layout).
    bool InvertedRuler() const { return FInvertedRuler; }
    void SetInvertedRuler(bool Value);
    // The keys and the wheel step the other way; Home and End stay.
    bool InvertedKeys() const { return FInvertedKeys; }
    void SetInvertedKeys(bool Value) { FInvertedKeys = Value; }
    // The whole picture mirrored left to right, its texts still reading left to right, and the
    // Left and Right keys swapped: the layout of a right-to-left language.
    bool Mirrored() const { return FMirrored; }
    void SetMirrored(bool Value);
    // One colour by its role; writing it repaints when it changes.
    TColor RoleColor(TColorRole Role) const;
    void SetRoleColor(TColorRole Role, TColor Value);
    // The readout's rectangle, where the value shows, in client coordinates.
    TRect ReadoutRect() const;
    // Whether a press at X, Y in client coordinates would reset the value.
    bool InResetZone(int X, int Y) const;
    // The readout's text changed without a change of Value: it is painted afresh.
    void ReadoutChanged();
    // Ticks of a host's own scale in place of the classic ones (ends, zero, tenths); nothing
    // brings the classic ones back.
    void SetRulerTicks(std::optional<TRulerTicks> Ticks);
    // How the readout's text lies across it: DT_LEFT, DT_CENTER (the classic readout's) or
    // DT_RIGHT.
    void SetReadoutAlignment(UINT Format);
    // The reset button's caption, UTF-8; "0" unless a host says otherwise.
    void SetResetCaption(const String& Caption);

    // The travel of the thumb in pixels; zero or negative when the control is too small.
    int TrackLength() const;
    // The distance of V from the start of the track, in pixels.
    int ValueToPos(int V) const;

    // The track's arithmetic on plain numbers. Ratios are taken in extended precision, quotient
    // first, then multiplied and rounded half to even.
    // The distance of V from the track's start; 0 for an empty range.
    static int ValueToPos(int V, const TTrack& Track);
    // The value at distance Pos along the track, or nothing when the position tells none: it
    // lies outside 0..Length, the track has no length, or the range is empty.
    static std::optional<int> PosToValue(int64_t Pos, const TTrack& Track);
    // The ticks that Style asks for on the ruler zone Zone with its groove Groove.
    static TTickLayout LayoutTicks(TRulerDirection Direction, TTickStyle Style, const TRect& Zone,
                                   const TRect& Groove, const TTrack& Track);

    // What the picture without the value (its backdrop) depends on; the painting keeps such
    // backdrops for the controls of its thread (KTValEdtPaint.cpp).
    struct TBackdropKey;

protected:
    void Loaded() override;
    void Paint() override;
    virtual void Change();
    // What the readout shows, in UTF-8: Value in decimal unless a host says otherwise.
    virtual String ReadoutText() const;
    // Every change of the value the user asks for comes here, with the value the control would
    // take (Value; none for urRelease) and, for a step, its direction after the inversions. The
    // control takes the value, but for urDragPastEnd, where its thumb stays where it was; a host
    // that turns the user's input into actions of its own overrides it.
    virtual void UserRequest(TUserRequest Request, bool Decrease, int Value);
    // Assistive tools see a slider over Value that steps by SmallChange, and set Value.
    void GetAccessibleInfo(TAccessibleInfo& Info) override;
    void SetAccessibleValue(int Value) override;
    void AccessibleReset() override;

    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyUp(WORD& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
    bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;

    void CMFontChanged(TMessage& Message) override;
    void WMEraseBkgnd(TMessage& Message) override;
    void WMGetDlgCode(TMessage& Message) override;
    void WMKillFocus(TMessage& Message) override;
    void WMSetFocus(TMessage& Message) override;
    void WMSize(TMessage& Message) override;
    // The off-screen picture goes with the window image, but for a control the user is working
    // with.
    void CMPictureShown(TMessage& Message) override;

private:
    friend struct TSliderEditProbe; // tests read and arrange the internal state

    // Values of FPressed: the button drawn sunken.
    enum TPressedPart : int { ppNone = -1, ppIncrease = 0, ppDecrease = 1, ppReset = 2 };

    // The shape of the setters of properties that only change the picture: an unchanged value
    // does nothing; a changed one is stored, and repaints when Repaint holds.
    template <typename V> void StoreAndRepaint(V& Field, V Value, bool Repaint = true);

    // Takes the font the readout's height follows; the height is measured when first needed.
    void UpdateNumHeight();
    // The readout's height: the line height of the font UpdateNumHeight last took, plus 2.
    int NumHeight() const;
    // The client rectangle deflated by BevelWidth + BorderWidth, whatever the bevel style.
    TRect InnerRect() const;
    TTrack Track() const { return {TrackLength(), FMinValue, FMaxValue, FInvertedRuler}; }
    // A pointer's X as the unmirrored layout sees it.
    int LayoutX(int X) const { return FMirrored ? Width() - 1 - X : X; }

    // Painting.
    // The painted zones. The hit tests of the input code use formulas of their own, which match
    // these only for particular property values, so the two sets stay apart.
    int PaintedBevelRings() const;
    TRect PaintedBackgroundRect() const;
    TRect PaintedDisplayZone(const TRect& Inner) const;
    TRect PaintedZeroZone(const TRect& Inner) const;
    TRect PaintedRulerZone(const TRect& Inner) const;
    TRect PaintedZeroButton(const TRect& ZeroZone) const;
    // The readout: the top NumHeight rows of the display zone.
    TRect ReadoutZone(const TRect& Display) const;
    TRect PaintedGroove(const TRect& RulerZone) const;
    TRect PaintedThumb(const TRect& RulerZone) const;
    TRect FocusFrameRect() const;
    // The whole picture composed part by part into Picture, a bitmap of FBitmap's size and scale.
    void ComposePicture(TBitmap* Picture);
    // The bevel rings and the background.
    void PaintFrame(TCanvas* Canvas);
    // The picture without the readout's text, the focus frame and the thumb, unmirrored; kept
    // for the controls whose backdrops are alike, then copied in before the rest is drawn.
    void PaintBackdrop(TCanvas* Canvas);
    TBackdropKey BackdropKey() const;
    // The picture over a kept backdrop: the backdrop copied in, or over the picture of the last
    // paint on the same backdrop only the parts that paint drew put back, then the readout's
    // text, the focus frame and the thumb.
    void PaintOverBackdrop(TBitmap* Backdrop, uint64_t Serial);
    // Where the thumb's outline, bevels and mark line can reach.
    TRect ThumbReach(const TRect& RulerZone) const;
    // Whether the parts drawn after the readout's text in the full picture all lie apart from
    // the readout, so that the text may be drawn over a backdrop.
    bool ReadoutStandsApart() const;
    // The kept backdrop of the control as it stands, made if need be; nullptr when the picture
    // must be composed in full.
    TBitmap* KeptBackdrop(uint64_t& Serial);
    // The readout with the value (WithText) or without it, and the spin buttons.
    void PaintDisplay(TCanvas* Canvas, TRect Rect, bool WithText);
    void PaintZeroButton(TCanvas* Canvas, TRect Rect);
    // The readout's value and the reset button's caption, in the picture as it shows. In the
    // mirrored layout they are drawn after the picture is turned.
    void PaintReadoutText(TCanvas* Canvas, TRect Readout);
    void PaintZeroCaption(TCanvas* Canvas, TRect Button);
    // Turns the picture left to right.
    void MirrorPicture(TBitmap* Picture);
    TRect MirroredRect(const TRect& R) const;
    // The ruler: its base (zone, groove, ticks), then its top (focus frame, thumb); the top
    // tells whether it drew the focus frame.
    void PaintRuler(TCanvas* Canvas, TRect Rect, bool ShowFocusDots);
    void PaintRulerBase(TCanvas* Canvas, TRect Rect);
    bool PaintRulerTop(TCanvas* Canvas, TRect Rect, bool ShowFocusDots);
    // One tick: two strokes of Length pixels, either side of the groove's middle.
    void DrawTick(TCanvas* Canvas, int64_t Along, int64_t Middle, int64_t Length) const;
    // The ticks a host placed, over the classic ones' groove and middle.
    void DrawRulerTicks(TCanvas* Canvas, const TRect& Groove, const TTickLayout& Ticks);
    void DrawFocusDots(TCanvas* Canvas);

    // Input.
    // Steps Value by the step the shift state chooses and shows the matching spin half pressed.
    void StepValue(bool Decrease, TShiftState Shift);
    // A step of a key or a notch: the other way when the keys are inverted.
    void KeyStep(bool Decrease, TShiftState Shift) { StepValue(Decrease != FInvertedKeys, Shift); }
    // The step the shift state chooses: Shift medium, else Ctrl large, else small.
    int StepFor(TShiftState Shift) const;
    TUserRequest StepRequest(TShiftState Shift) const;
    // Value one step up or down, saturated at the ends of the int range.
    int Stepped(bool Decrease, int Step) const;
    // One notch of the wheel.
    bool WheelStep(bool Decrease, TShiftState Shift);
    // Where presses act, tested strictly inside on all four sides. They are not the painted
    // buttons: the reset zone is 12 pixels high and DisplayWidth div 2 wide, and the vertical
    // spin zone starts one pixel lower.
    TRect SpinHitZone() const;
    TRect ResetHitZone() const;
    // The pointer's distance from the start of the track while the left button is held.
    int64_t DragPos(int X, int Y) const;

    std::unique_ptr<TColors> FColors;
    std::unique_ptr<TBitmap> FBitmap;
    TBevelCut FBevelStyle = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 2;
    int FDisplayWidth = 30;
    bool FFocusRect = false;
    int FLargeChange = 100;
    int FMaxValue = 127;
    int FMediumChange = 10;
    int FMinValue = -128;
    int FSmallChange = 1;
    TRulerDirection FRulerDirection = rdVertical;
    int FSliderWidth = 14;
    int FSpinBtnHeight = 10;
    TTickStyle FTickStyle = tsAll;
    int FValue = 0;
    // The readout's font and height. Measuring loads the font, which a control that is made but
    // not yet painted has no need of, so the height is measured at its first use.
    TFont FNumFont;
    mutable int FNumHeight = 0;
    mutable bool FNumHeightMeasured = false;
    int FPressed = ppNone;
    bool FMouseHeld = false;
    bool FInvertedRuler = false;
    bool FInvertedKeys = false;
    bool FMirrored = false;
    // What the last paint over a kept backdrop left in FBitmap: the backdrop's serial number (0
    // for none), FBitmap's change count after it, and the parts it drew over the backdrop.
    std::optional<TRulerTicks> FRulerTicks;
    // A digest of FRulerTicks and of the reset caption, for the kept backdrops' key; 0 for the
    // classic ones.
    uint64_t FRulerTicksDigest = 0;
    uint64_t FResetCaptionDigest = 0;
    UINT FReadoutAlignment = DT_CENTER;
    String FResetCaption = "0";
    uint64_t FBackdropSerial = 0;
    uint64_t FBackdropChanges = 0;
    TRect FPaintedThumb;
    bool FPaintedFocus = false;
};

// Registers TSliderEdit with the form reader; once is enough, and more calls do nothing. Every
// program whose forms hold the control calls it before reading.
void RegisterKTValEdt();
