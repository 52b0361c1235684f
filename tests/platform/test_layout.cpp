// SPDX-License-Identifier: MIT
// Layout: anchors and alignment when a parent's client area changes size, never while a
// description is read; limits on a top-level window the window manager resizes.

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <vector>

#include "platform/components/FormReader.h"
#include "platform/components/Forms.h"
#include "platform/components/StdCtrls.h"
#include "platform/host/private/HostWindows.h"

namespace {

TEST(Layout, AnchoredBoundsKeepTheAnchoredEdgesOrTheCentre) {
    struct Case {
        const char* Name;
        TAnchors Anchors;
        TPoint NewParent;
        TRect Expected;
    };
    // A control at (20, 30), 100 x 40, in a parent of 300 x 200.
    const TRect Original = Bounds(20, 30, 100, 40);
    const TPoint Parent{300, 200};
    const Case Cases[] = {
        {"left and top stay", {akLeft, akTop}, {400, 260}, Bounds(20, 30, 100, 40)},
        {"right and bottom keep their distance",
         {akRight, akBottom},
         {400, 260},
         Bounds(120, 90, 100, 40)},
        {"both sides stretch",
         {akLeft, akTop, akRight, akBottom},
         {400, 260},
         Bounds(20, 30, 200, 100)},
        // The centre (70, 50) keeps its proportion: 70 * 400 / 300 = 93.3, 50 * 100 / 200 = 25.
        {"neither side keeps the centre", {}, {400, 100}, Bounds(43, 5, 100, 40)},
        // 70 * 150 / 300 = 35 exactly; 70 * 301 / 300 = 70.23; 70 * 315 / 300 = 73.5 rounds up.
        {"centre halved", {akTop}, {150, 200}, Bounds(-15, 30, 100, 40)},
        {"centre rounds down", {akTop}, {301, 200}, Bounds(20, 30, 100, 40)},
        {"centre half rounds away from zero", {akTop}, {315, 200}, Bounds(24, 30, 100, 40)},
        {"stretching never goes below nothing",
         {akLeft, akRight},
         {100, 200},
         Bounds(20, 30, 0, 40)},
        {"a parent that had no width leaves the centre alone",
         {akTop},
         {300, 200},
         Bounds(20, 30, 100, 40)},
    };
    for (const Case& C : Cases) {
        const TPoint From =
            String(C.Name).find("no width") != String::npos ? TPoint{0, 200} : Parent;
        EXPECT_EQ(AnchoredBounds(Original, From, C.NewParent, C.Anchors), C.Expected) << C.Name;
    }
    // Far beyond the 32-bit range the sides saturate instead of overflowing.
    const TRect Far =
        AnchoredBounds(Rect(2000000000, 0, 2000000010, 10), {1, 1}, {2000000000, 1}, {akTop});
    EXPECT_EQ(Far, Rect(2147483647, 0, 2147483647, 10));
    const TRect Wide = AnchoredBounds(Rect(-2000000000, 0, 2000000000, 10), {10, 10},
                                      {2000000000, 10}, {akLeft, akRight});
    EXPECT_EQ(Wide, Rect(-2000000000, 0, 2147483647, 10));
}

// A child of the container, placed at its bounds.
TWinControl* Child(TWinControl& Parent, int Left, int Top, int Width, int Height,
                   TAlign Align = alNone) {
    auto* C = new TWinControl(&Parent);
    C->SetParent(&Parent);
    C->SetBounds(Left, Top, Width, Height);
    C->SetAlign(Align);
    return C;
}

// Aligned children stack along the edges in the order top, bottom, left, right, each group by
// its position from its edge; the client child takes the rest. A hidden one takes no space.
TEST(Layout, AlignedChildrenStackAlongTheEdgesAndTheClientOneTakesTheRest) {
    TWinControl Parent(nullptr);
    Parent.SetBounds(0, 0, 300, 200);
    // Held back while the children come, so each takes its place by where it was put.
    Parent.SetLoading(true);
    TWinControl* Client = Child(Parent, 50, 50, 10, 10, alClient);
    TWinControl* TopLower = Child(Parent, 0, 40, 10, 20, alTop);
    TWinControl* TopUpper = Child(Parent, 0, 5, 10, 10, alTop);
    TWinControl* Bottom = Child(Parent, 0, 150, 10, 30, alBottom);
    TWinControl* Left = Child(Parent, 0, 0, 40, 10, alLeft);
    TWinControl* Right = Child(Parent, 0, 0, 25, 10, alRight);
    Parent.SetLoading(false);
    Parent.Realign();
    EXPECT_EQ(TopUpper->BoundsRect(), Bounds(0, 0, 300, 10));
    EXPECT_EQ(TopLower->BoundsRect(), Bounds(0, 10, 300, 20));
    EXPECT_EQ(Bottom->BoundsRect(), Bounds(0, 170, 300, 30));
    EXPECT_EQ(Left->BoundsRect(), Bounds(0, 30, 40, 140));
    EXPECT_EQ(Right->BoundsRect(), Bounds(275, 30, 25, 140));
    EXPECT_EQ(Client->BoundsRect(), Bounds(40, 30, 235, 140));

    Parent.SetBounds(0, 0, 400, 300);
    EXPECT_EQ(Bottom->BoundsRect(), Bounds(0, 270, 400, 30));
    EXPECT_EQ(Right->BoundsRect(), Bounds(375, 30, 25, 240));
    EXPECT_EQ(Client->BoundsRect(), Bounds(40, 30, 335, 240));

    TopLower->SetVisible(false);
    EXPECT_EQ(Left->BoundsRect(), Bounds(0, 10, 40, 260));
    TopLower->SetVisible(true);
    EXPECT_EQ(Left->BoundsRect(), Bounds(0, 30, 40, 240));

    // A limit on a bottom child keeps its bottom edge on the parent's, and those after it take
    // the room it leaves.
    Bottom->Constraints()->SetMaxHeight(12);
    EXPECT_EQ(Bottom->BoundsRect(), Bounds(0, 288, 400, 12));
    EXPECT_EQ(Left->BoundsRect(), Bounds(0, 30, 40, 258));
    Parent.SetBounds(0, 0, 400, 310);
    EXPECT_EQ(Bottom->BoundsRect(), Bounds(0, 298, 400, 12));
    EXPECT_EQ(Client->BoundsRect(), Bounds(40, 30, 335, 268));
}

// Anchors keep to where the control last stood by itself: its own moves start over from there.
TEST(Layout, AnchorsKeepTheDistanceFromTheControlsOwnLastPlace) {
    TWinControl Parent(nullptr);
    Parent.SetBounds(0, 0, 300, 200);
    TWinControl* C = Child(Parent, 200, 150, 50, 20);
    C->SetAnchors({akRight, akBottom});
    Parent.SetBounds(0, 0, 320, 210);
    EXPECT_EQ(C->BoundsRect(), Bounds(220, 160, 50, 20));
    C->SetLeft(100);
    Parent.SetBounds(0, 0, 340, 200);
    EXPECT_EQ(C->BoundsRect(), Bounds(120, 150, 50, 20));
    // Default anchors never move a control.
    TWinControl* Still = Child(Parent, 10, 10, 50, 20);
    Parent.SetBounds(0, 0, 100, 50);
    EXPECT_EQ(Still->BoundsRect(), Bounds(10, 10, 50, 20));
}

// Controls placed and sized far beyond any screen are anchored and aligned without overflow.
TEST(Layout, ExtremeBoundsSaturateInsteadOfOverflowing) {
    TWinControl Parent(nullptr);
    Parent.SetBounds(0, 0, 300, 200);
    TWinControl* Anchored = Child(Parent, 2000000000, -2000000000, 2000000000, 2000000000);
    Anchored->SetAnchors({akRight, akBottom});
    TWinControl* Aligned = Child(Parent, 0, 0, 2000000000, 2000000000, alBottom);
    Child(Parent, 0, 0, 2000000000, 10, alRight);
    Parent.SetBounds(0, 0, 2000000000, -2000000000);
    EXPECT_EQ(Anchored->Left(), 2147483647);
    EXPECT_EQ(Aligned->Width(), 2000000000);
}

// While a description is read nothing is aligned or anchored, even when the form's size comes
// after its children: stored bounds stay as stored, aligned children take their place once read,
// and anchors keep to the size the form had then.
TEST(Layout, ReadingMovesNothingAndLoadingPlacesTheAlignedOnes) {
    RegisterForms();
    RegisterStdCtrls();
    std::vector<TRect> SeenWhileReading;
    TForm* Reading = nullptr;
    const auto Previous = TReader::SetPropertyObserver([&](TComponent* C, const String& Name) {
        if (C == Reading && Name == "ClientHeight")
            for (const char* Child : {"Client", "Corner"})
                SeenWhileReading.push_back(
                    dynamic_cast<TControl*>(Reading->FindComponent(Child))->BoundsRect());
    });
    TForm Form(nullptr);
    Reading = &Form;
    ReadComponent("object F: TForm\n"
                  "  object Client: TLabel\n    Left = 5\n    Top = 5\n    Width = 10\n"
                  "    Height = 10\n    Align = alClient\n    AutoSize = False\n  end\n"
                  "  object Corner: TCheckBox\n    Left = 250\n    Top = 170\n    Width = 40\n"
                  "    Height = 20\n    Anchors = [akRight, akBottom]\n  end\n"
                  "  ClientWidth = 300\n  ClientHeight = 200\n"
                  "end\n",
                  &Form);
    TReader::SetPropertyObserver(Previous);
    auto* Client = dynamic_cast<TControl*>(Form.FindComponent("Client"));
    auto* Corner = dynamic_cast<TControl*>(Form.FindComponent("Corner"));
    EXPECT_EQ(SeenWhileReading,
              (std::vector<TRect>{Bounds(5, 5, 10, 10), Bounds(250, 170, 40, 20)}));
    EXPECT_EQ(Client->BoundsRect(), Bounds(0, 0, 300, 200));
    EXPECT_EQ(Corner->BoundsRect(), Bounds(250, 170, 40, 20));
    Form.SetBounds(0, 0, 310, 220);
    EXPECT_EQ(Corner->BoundsRect(), Bounds(260, 190, 40, 20));
    EXPECT_EQ(Client->BoundsRect(), Bounds(0, 0, 310, 220));
}

// The window manager's size for a top-level window goes through the form's limits, and the
// window takes the limited size.
TEST(Layout, ATopLevelWindowResizedFromOutsideKeepsTheFormsLimits) {
    TForm Form(nullptr);
    Form.SetBounds(10, 10, 300, 200);
    Form.Constraints()->SetMaxWidth(320);
    Form.Show();
    QWidget* Window = Form.Host()->Widget();
    Window->resize(400, 250);
    EXPECT_EQ(Form.Width(), 320);
    EXPECT_EQ(Form.Height(), 250);
    EXPECT_EQ(Window->width(), 320);
}

} // namespace
