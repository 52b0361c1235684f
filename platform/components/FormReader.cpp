// SPDX-License-Identifier: MIT
#include "platform/components/FormReader.h"

#include <cctype>
#include <limits>
#include <memory>
#include <new>
#include <utility>

// ---------------------------------------------------------------------------------------------
// Errors and value conversions

EReadError::EReadError(int ALine, const String& What)
    : Exception(Format("Line %d: %s", {int64_t{ALine}, What})), FLine(ALine) {}

// The lexer hands over 64-bit values, so the range is tested before the cast: -2147483648 passes
// and 2147483648 throws. These converters throw EConvertError without a position; ReadProperty
// adds the property's name and line.
int ReadInteger(const TReadValue& Value) {
    if (Value.Kind != TReadValue::vkInteger)
        throw EConvertError("an integer is expected");
    if (Value.Integer < std::numeric_limits<int32_t>::min() ||
        Value.Integer > std::numeric_limits<int32_t>::max())
        throw EConvertError(IntToStr(Value.Integer) + " is out of the 32-bit range");
    return static_cast<int>(Value.Integer);
}

// The spelling must match exactly: "true" is refused, although keywords such as "object" are
// accepted in either case by IsWord.
bool ReadBoolean(const TReadValue& Value) {
    if (Value.Kind == TReadValue::vkIdent) {
        if (Value.Text == "True")
            return true;
        if (Value.Text == "False")
            return false;
    }
    throw EConvertError("True or False is expected");
}

String ReadString(const TReadValue& Value) {
    if (Value.Kind != TReadValue::vkString)
        throw EConvertError("a string is expected");
    return Value.Text;
}

// A colour is an identifier such as clBtnFace or a number such as $00FF00.
TColor ReadColor(const TReadValue& Value) {
    if (Value.Kind == TReadValue::vkIdent) {
        TColor Color = 0;
        if (IdentToColor(Value.Text, Color))
            return Color;
        throw EConvertError("'" + Value.Text + "' is not a colour");
    }
    // The range joins the signed and the unsigned 32-bit ones, from -2147483648 to 4294967295. The
    // cast through uint32_t wraps negative numbers, so -1 and $FFFFFFFF give the same bits.
    if (Value.Kind == TReadValue::vkInteger &&
        Value.Integer >= std::numeric_limits<int32_t>::min() &&
        Value.Integer <= std::numeric_limits<uint32_t>::max())
        return static_cast<TColor>(static_cast<uint32_t>(Value.Integer));
    throw EConvertError("a colour is expected");
}

TCursor ReadCursor(const TReadValue& Value) {
    if (Value.Kind == TReadValue::vkIdent) {
        TCursor Cursor = crDefault;
        if (IdentToCursor(Value.Text, Cursor))
            return Cursor;
        throw EConvertError("'" + Value.Text + "' is not a cursor");
    }
    // A number goes through ReadInteger for its 32-bit range check.
    if (Value.Kind == TReadValue::vkInteger)
        return ReadInteger(Value);
    throw EConvertError("a cursor is expected");
}

// Searches the table in order and compares spellings exactly. A value that is not an identifier
// skips the search and shares the throw below, which picks the message to suit.
int ReadEnumIn(const TReadValue& Value, TEnumNames Names) {
    if (Value.Kind == TReadValue::vkIdent)
        for (const TEnumName& Name : Names)
            if (Value.Text == Name.Name)
                return Name.Value;
    throw EConvertError(Value.Kind == TReadValue::vkIdent
                            ? "'" + Value.Text + "' is not one of its values"
                            : String("an identifier is expected"));
}

// Turns each member into the bit at the position of its enum value: a member of value 2 sets bit
// mask 4. An empty set gives 0 and a repeated member changes nothing. Values in the table must lie
// between 0 and 31, because a shift of a uint32_t by 32 or more is undefined.
uint32_t ReadSetBits(const TReadValue& Value, TEnumNames Names) {
    if (Value.Kind != TReadValue::vkSet)
        throw EConvertError("a set in brackets is expected");
    uint32_t Bits = 0;
    for (const String& Item : Value.Items) {
        // Each item is wrapped as an identifier value so that ReadEnumIn does the lookup and words
        // the error for an unknown member.
        TReadValue Member;
        Member.Kind = TReadValue::vkIdent;
        Member.Text = Item;
        Bits |= uint32_t{1} << static_cast<unsigned>(ReadEnumIn(Member, Names));
    }
    return Bits;
}

TFontCharset ReadCharset(const TReadValue& Value) {
    static constexpr TEnumName Names[] = {{"ANSI_CHARSET", 0},         {"DEFAULT_CHARSET", 1},
                                          {"SYMBOL_CHARSET", 2},       {"RUSSIAN_CHARSET", 204},
                                          {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255}};
    // Numbers from 0 to 255 are taken as they are, named or not. Any other number, say 300, falls
    // through to ReadEnumIn, which refuses it because it is not an identifier.
    if (Value.Kind == TReadValue::vkInteger && Value.Integer >= 0 && Value.Integer <= 255)
        return static_cast<TFontCharset>(Value.Integer);
    return static_cast<TFontCharset>(ReadEnumIn(Value, Names));
}

// ---------------------------------------------------------------------------------------------
// Class registry

namespace {

// The map is built on the first call, so classes can register during static initialisation in
// whatever order the units run. Entries are held by pointer and stay at their address while
// further classes are added.
std::map<String, std::unique_ptr<TClassInfo>>& Registry() {
    static std::map<String, std::unique_ptr<TClassInfo>> Classes;
    return Classes;
}

// The table stores views, not copies: the bytes given to RegisterResource must live for as long as
// the resource can be read.
std::map<String, std::string_view>& Resources() {
    static std::map<String, std::string_view> Table;
    return Table;
}

} // namespace

// Gives the caller an empty description to fill in. Registering a name again clears the existing
// object in place, so pointers to the TClassInfo itself stay valid, while pointers to its earlier
// properties, fields or handlers do not.
TClassInfo& RegisterClassInfo(const String& ClassName, const String& ParentName) {
    auto& Slot = Registry()[ClassName];
    if (!Slot)
        Slot = std::make_unique<TClassInfo>();
    *Slot = TClassInfo{};
    Slot->ClassName = ClassName;
    Slot->ParentName = ParentName;
    return *Slot;
}

// The names come out sorted, since the registry is an ordered map; RegistryHint lists them in that
// order.
std::vector<String> RegisteredClassNames() {
    std::vector<String> Names;
    for (const auto& [Name, Info] : Registry())
        Names.push_back(Name);
    return Names;
}

const TClassInfo* FindClass(const String& ClassName) {
    const auto It = Registry().find(ClassName);
    return It == Registry().end() ? nullptr : It->second.get();
}

// Ancestors are looked up by name when asked for, so classes may register in any order.
const TClassInfo* TClassInfo::Ancestor() const {
    // The result is nullptr both for a class without a parent and for a parent that is not
    // registered. ReadHeader tells the two apart by looking at ParentName.
    return ParentName.empty() ? nullptr : FindClass(ParentName);
}

// Walks from this class towards the base, so an entry of a derived class hides one of the same
// name further up. Within one class the entry added first wins. The pointer leads into a vector,
// so adding another property to that class may invalidate it.
const TClassInfo::TProperty* TClassInfo::FindProperty(const String& Name) const {
    for (const TClassInfo* Info = this; Info != nullptr; Info = Info->Ancestor())
        for (const TProperty& Property : Info->Properties)
            if (Property.Name == Name)
                return &Property;
    return nullptr;
}

// The same walk from derived to base as for properties, so a field registered on the form's own
// class is found before an inherited one.
const TClassInfo::TField* TClassInfo::FindField(const String& Name) const {
    for (const TClassInfo* Info = this; Info != nullptr; Info = Info->Ancestor())
        if (const auto It = Info->Fields.find(Name); It != Info->Fields.end())
            return &It->second;
    return nullptr;
}

// Handlers inherited from an ancestor of the form's class are found too, unless a nearer class
// registers the same name.
const TClassInfo::THandlerMethod* TClassInfo::FindHandler(const String& Name) const {
    for (const TClassInfo* Info = this; Info != nullptr; Info = Info->Ancestor())
        if (const auto It = Info->Handlers.find(Name); It != Info->Handlers.end())
            return &It->second;
    return nullptr;
}

// For values that need no table of names; the entry gets an empty one.
void TClassInfo::AddProperty(const char* Name, TApply Apply, TMember Member) {
    AddProperty(Name, Apply, Member, {});
}

void TClassInfo::AddProperty(const char* Name, TApply Apply, TMember Member, TEnumNames Names) {
    Properties.push_back({Name, Apply, Member, Names});
}

// Fields and handlers are kept in maps, so adding a name twice to one class replaces the earlier
// entry, whereas AddProperty appends.
void TClassInfo::AddField(const char* Name, TField Field) {
    Fields[Name] = Field;
}

void TClassInfo::AddHandler(const char* Name, THandlerMethod Method) {
    Handlers[Name] = Method;
}

// The root's class is the registered class of the root object that is most derived.
static const TClassInfo* ClassOf(const TComponent& Component) {
    const TClassInfo* Best = nullptr;
    // Starts below 0 so that a matching class without ancestors, at depth 0, is still chosen.
    int BestDepth = -1;
    for (const auto& [Name, Info] : Registry()) {
        if (!Info->IsInstance || !Info->IsInstance(Component))
            continue;
        // Depth counts the registered ancestors. A root that is an instance of a base (0), its
        // child (1) and its grandchild (2) matches all three, and the grandchild wins.
        int Depth = 0;
        for (const TClassInfo* P = Info->Ancestor(); P != nullptr; P = P->Ancestor())
            ++Depth;
        // The strict comparison keeps the first match in name order when two have the same depth.
        if (Depth > BestDepth) {
            Best = Info.get();
            BestDepth = Depth;
        }
    }
    return Best;
}

// ---------------------------------------------------------------------------------------------
// Appliers

void TAppliers::Nothing(const TProperty&, TComponent&, const TReadValue&, TReader&) {}

// Connects an event of some object to a handler of the form. The name is looked up on the class of
// Root, not on the class of the object that has the event, because the handlers belong to the
// form.
void BindEvent(void* Target, const std::type_info& Type, const String& Event,
               const TReadValue& Value, TComponent& Root) {
    if (Value.Kind != TReadValue::vkIdent)
        throw EConvertError("the name of a handler is expected");
    const TClassInfo* RootInfo = ClassOf(Root);
    // A root whose class is not registered has no handlers to offer, so it ends in the same error
    // as an unknown name.
    const auto* Handler = RootInfo ? RootInfo->FindHandler(Value.Text) : nullptr;
    if (Handler == nullptr)
        throw EConvertError("the form has no handler '" + Value.Text + "' for " + Event);
    // Target is an untyped pointer, so this comparison is what ensures that Bind treats it as the
    // type it really is. It has to come before the call to Bind.
    if (*Handler->Type != Type)
        throw EConvertError("handler '" + Value.Text + "' does not fit this event");
    Handler->Bind(Target, Root, Handler->Method);
}

TComponent& ReaderRoot(TReader& Reader) {
    return Reader.Root();
}

// Only queues the name. The component may be described further down in the text, so the lookup
// waits for ResolveFixups, and a name that does not exist is reported there rather than here.
void AddReference(TReader& Reader, const TReadValue& Value, TComponent& Instance, TResolve Resolve,
                  TMember Setter) {
    if (Value.Kind != TReadValue::vkIdent)
        throw EConvertError("the name of a component is expected");
    Reader.AddFixup(Value.Text, Instance, Resolve, Setter);
}

// ---------------------------------------------------------------------------------------------
// Shared properties: each fragment once, on the base class that declares its members

namespace {

// These tables pair the spelling used in a form with the enum value. A new enum value needs an
// entry here before a form can name it.
constexpr TEnumName kHelpTypes[] = {{"htKeyword", htKeyword}, {"htContext", htContext}};
constexpr TEnumName kAligns[] = {
    {"alNone", alNone},   {"alTop", alTop},       {"alBottom", alBottom}, {"alLeft", alLeft},
    {"alRight", alRight}, {"alClient", alClient}, {"alCustom", alCustom}};
constexpr TEnumName kAnchorKinds[] = {
    {"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
constexpr TEnumName kDragKinds[] = {{"dkDrag", dkDrag}, {"dkDock", dkDock}};
constexpr TEnumName kDragModes[] = {{"dmManual", dmManual}, {"dmAutomatic", dmAutomatic}};
constexpr TEnumName kFontStyles[] = {{"fsBold", fsBold},
                                     {"fsItalic", fsItalic},
                                     {"fsUnderline", fsUnderline},
                                     {"fsStrikeOut", fsStrikeOut}};

// A plain function around the template, so that its address can be passed as the template argument
// of Property; ReadFontStyles exists for the same reason.
TAnchors ReadAnchors(const TReadValue& Value) {
    return ReadSet<TAnchorKind>(Value, kAnchorKinds);
}

TFontStyles ReadFontStyles(const TReadValue& Value) {
    return ReadSet<TFontStyle>(Value, kFontStyles);
}

// A size limit: 0 (none) or more.
int ReadSize(const TReadValue& Value) {
    const int Size = ReadInteger(Value);
    // ReadInteger accepts negative numbers, so the lower limit has to be checked here.
    if (Size < 0)
        throw EConvertError("a size of 0 or more is expected");
    return Size;
}

using TControlProperties = TClassBuilder<TControl>;
using TWinControlProperties = TClassBuilder<TWinControl>;

} // namespace

// Each function of this group adds its entries to the class it is given, and FindProperty makes
// them available to the classes derived from it. A class that has a fragment neither itself nor
// through an ancestor refuses those properties when a form is read. The setters run one by one, in
// the order of the lines in the form.
void TSharedProperties::TagAndBounds(TClassInfo& Info) {
    TControlProperties(Info)
        .Integer("Tag", &TControl::SetTag)
        .Integer("Left", &TControl::SetLeft)
        .Integer("Top", &TControl::SetTop)
        .Integer("Width", &TControl::SetWidth)
        .Integer("Height", &TControl::SetHeight);
}

void TSharedProperties::Cursor(TClassInfo& Info) {
    TControlProperties(Info).Property<&ReadCursor>("Cursor", &TControl::SetCursor);
}

void TSharedProperties::Hint(TClassInfo& Info) {
    TControlProperties(Info).Text("Hint", &TControl::SetHint);
}

void TSharedProperties::Help(TClassInfo& Info) {
    TControlProperties(Info)
        .Enum("HelpType", kHelpTypes, &TControl::SetHelpType)
        .Text("HelpKeyword", &TControl::SetHelpKeyword)
        .Integer("HelpContext", &TControl::SetHelpContext);
}

void TSharedProperties::Align(TClassInfo& Info) {
    TControlProperties(Info).Enum("Align", kAligns, &TControl::SetAlign);
}

void TSharedProperties::Anchors(TClassInfo& Info) {
    TControlProperties(Info).Property<&ReadAnchors>("Anchors", &TControl::SetAnchors);
}

void TSharedProperties::Color(TClassInfo& Info) {
    TControlProperties(Info).Color("Color", &TControl::SetColor);
}

// The lexer delivers a dotted name as one identifier, so a property of a sub-object is an ordinary
// entry under its full name. The lambda takes the step from the control to its constraints, and
// ReadSize keeps negative limits out.
void TSharedProperties::Constraints(TClassInfo& Info) {
    TControlProperties(Info)
        .Property<&ReadSize>("Constraints.MaxHeight",
                             [](TControl& C, int V) { C.Constraints()->SetMaxHeight(V); })
        .Property<&ReadSize>("Constraints.MaxWidth",
                             [](TControl& C, int V) { C.Constraints()->SetMaxWidth(V); })
        .Property<&ReadSize>("Constraints.MinHeight",
                             [](TControl& C, int V) { C.Constraints()->SetMinHeight(V); })
        .Property<&ReadSize>("Constraints.MinWidth",
                             [](TControl& C, int V) { C.Constraints()->SetMinWidth(V); });
}

// The setter belongs to TWinControl, hence the other builder: this fragment suits only classes
// that derive from TWinControl.
void TSharedProperties::Ctl3D(TClassInfo& Info) {
    TWinControlProperties(Info).Boolean("Ctl3D", &TWinControl::SetCtl3D);
}

void TSharedProperties::DragCursor(TClassInfo& Info) {
    TControlProperties(Info).Property<&ReadCursor>("DragCursor", &TControl::SetDragCursor);
}

void TSharedProperties::DragKind(TClassInfo& Info) {
    TControlProperties(Info).Enum("DragKind", kDragKinds, &TControl::SetDragKind);
}

void TSharedProperties::DragMode(TClassInfo& Info) {
    TControlProperties(Info).Enum("DragMode", kDragModes, &TControl::SetDragMode);
}

void TSharedProperties::Enabled(TClassInfo& Info) {
    TControlProperties(Info).Boolean("Enabled", &TControl::SetEnabled);
}

// As with the constraints, the dotted names are flat entries whose lambdas reach into the
// control's font. Each line of the form changes one aspect and leaves the others as they were.
void TSharedProperties::Font(TClassInfo& Info) {
    TControlProperties(Info)
        .Property<&ReadCharset>("Font.Charset",
                                [](TControl& C, TFontCharset V) { C.Font()->SetCharset(V); })
        .Color("Font.Color", [](TControl& C, TColor V) { C.Font()->SetColor(V); })
        .Integer("Font.Height", [](TControl& C, int V) { C.Font()->SetHeight(V); })
        .Text("Font.Name", [](TControl& C, const String& V) { C.Font()->SetName(V); })
        .Property<&ReadFontStyles>("Font.Style",
                                   [](TControl& C, TFontStyles V) { C.Font()->SetStyle(V); });
}

void TSharedProperties::ParentCtl3D(TClassInfo& Info) {
    TWinControlProperties(Info).Boolean("ParentCtl3D", &TWinControl::SetParentCtl3D);
}

void TSharedProperties::ParentFont(TClassInfo& Info) {
    TControlProperties(Info).Boolean("ParentFont", &TControl::SetParentFont);
}

void TSharedProperties::ParentShowHint(TClassInfo& Info) {
    TControlProperties(Info).Boolean("ParentShowHint", &TControl::SetParentShowHint);
}

void TSharedProperties::PopupMenu(TClassInfo& Info) {
    TControlProperties(Info).Reference("PopupMenu", &TControl::SetPopupMenu);
}

void TSharedProperties::ShowHint(TClassInfo& Info) {
    TControlProperties(Info).Boolean("ShowHint", &TControl::SetShowHint);
}

void TSharedProperties::TabOrder(TClassInfo& Info) {
    TWinControlProperties(Info).Integer("TabOrder", &TWinControl::SetTabOrder);
}

void TSharedProperties::TabStop(TClassInfo& Info) {
    TWinControlProperties(Info).Boolean("TabStop", &TWinControl::SetTabStop);
}

void TSharedProperties::Visible(TClassInfo& Info) {
    TControlProperties(Info).Boolean("Visible", &TControl::SetVisible);
}

// Event entries pass the event member itself instead of a setter, since reading one means storing
// a handler in that member.
void TSharedProperties::OnCanResize(TClassInfo& Info) {
    TControlProperties(Info).Event("OnCanResize", &TControl::OnCanResize);
}

void TSharedProperties::OnClick(TClassInfo& Info) {
    TControlProperties(Info).Event("OnClick", &TControl::OnClick);
}

void TSharedProperties::OnConstrainedResize(TClassInfo& Info) {
    TControlProperties(Info).Event("OnConstrainedResize", &TControl::OnConstrainedResize);
}

void TSharedProperties::OnContextPopup(TClassInfo& Info) {
    TControlProperties(Info).Event("OnContextPopup", &TControl::OnContextPopup);
}

void TSharedProperties::OnDblClick(TClassInfo& Info) {
    TControlProperties(Info).Event("OnDblClick", &TControl::OnDblClick);
}

void TSharedProperties::OnDragDrop(TClassInfo& Info) {
    TControlProperties(Info).Event("OnDragDrop", &TControl::OnDragDrop);
}

void TSharedProperties::OnDragOver(TClassInfo& Info) {
    TControlProperties(Info).Event("OnDragOver", &TControl::OnDragOver);
}

void TSharedProperties::OnEndDrag(TClassInfo& Info) {
    TControlProperties(Info).Event("OnEndDrag", &TControl::OnEndDrag);
}

void TSharedProperties::OnResize(TClassInfo& Info) {
    TControlProperties(Info).Event("OnResize", &TControl::OnResize);
}

void TSharedProperties::OnStartDrag(TClassInfo& Info) {
    TControlProperties(Info).Event("OnStartDrag", &TControl::OnStartDrag);
}

// The two events are members of TWinControl, which raises them from FocusEntered as the focus
// moves, so plain TControl classes cannot take this fragment.
void TSharedProperties::FocusEvents(TClassInfo& Info) {
    TWinControlProperties(Info)
        .Event("OnEnter", &TWinControl::OnEnter)
        .Event("OnExit", &TWinControl::OnExit);
}

// These events also come from TWinControl. Their handlers get the key by reference, and one that
// sets it to 0 keeps the default handling from running.
void TSharedProperties::KeyEvents(TClassInfo& Info) {
    TWinControlProperties(Info)
        .Event("OnKeyDown", &TWinControl::OnKeyDown)
        .Event("OnKeyPress", &TWinControl::OnKeyPress)
        .Event("OnKeyUp", &TWinControl::OnKeyUp);
}

// Declared on TControl, so controls without a window of their own can offer these events as well.
void TSharedProperties::MouseEvents(TClassInfo& Info) {
    TControlProperties(Info)
        .Event("OnMouseDown", &TControl::OnMouseDown)
        .Event("OnMouseMove", &TControl::OnMouseMove)
        .Event("OnMouseUp", &TControl::OnMouseUp);
}

// ---------------------------------------------------------------------------------------------
// Resources

void RegisterResource(const String& Name, std::string_view Bytes) {
    // A second registration under the same name replaces the first.
    Resources()[Name] = Bytes;
}

// A missing name throws instead of giving an empty view, so it cannot be mistaken for a resource
// that is present but empty.
std::string_view FindResource(const String& Name) {
    const auto It = Resources().find(Name);
    if (It == Resources().end())
        throw EResNotFound("Resource " + Name + " not found");
    return It->second;
}

// Fills an object that already exists; only the objects nested inside it are created. The reader
// is a temporary that keeps a view, so Text has to stay alive just until this call returns.
void ReadComponent(std::string_view Text, TComponent* Root) {
    TReader(Text).ReadRootComponent(Root);
}

void ReadComponentRes(const String& Name, TComponent* Root) {
    ReadComponent(FindResource(Name), Root);
}

// ---------------------------------------------------------------------------------------------
// Lexer

struct TReader::TToken {
    enum TKind { tkEnd, tkIdent, tkInteger, tkString, tkSymbol };
    // The default marks the end of the text, so Advance produces an end token simply by resetting
    // FToken and returning.
    TKind Kind = tkEnd;
    String Text; // identifier, decoded string, or the symbol character
    int64_t Integer = 0;
    int Line = 1;
};

// Splits a description into identifiers (dotted names included), integers, strings and
// symbols. Strings join quoted runs ('it''s') and character codes (#1044) written side by side.
class TReader::TLexer {
public:
    // Reads the first token at once, so Peek has something to show from the start. It also means
    // that a bad first character throws from the constructor, which is why ReadRootComponent
    // builds the lexer inside its try block.
    explicit TLexer(std::string_view Text) : FText(Text) { Advance(); }

    // The reference is to the lexer's own token, whose contents change with the next Advance.
    // Whoever needs the token after that must copy it or use the result of Next.
    const TToken& Peek() const { return FToken; }
    TToken Next() {
        TToken Current = FToken;
        Advance();
        return Current;
    }
    bool IsSymbol(char C) const {
        // The kind is tested as well as the text, so a quoted string holding ':' does not pass for
        // the symbol.
        return FToken.Kind == TToken::tkSymbol && FToken.Text.size() == 1 && FToken.Text[0] == C;
    }
    // Only the text is lowered, so Word must be given in lower case; "End" and "END" both match
    // "end".
    bool IsWord(const char* Word) const {
        if (FToken.Kind != TToken::tkIdent)
            return false;
        const String& T = FToken.Text;
        size_t I = 0;
        for (; Word[I] != 0; ++I)
            if (I >= T.size() || std::tolower(static_cast<unsigned char>(T[I])) != Word[I])
                return false;
        // Both must end together: for the text "ends" and the word "end" the loop stops at I = 3
        // while the size is 4, so the result is false.
        return I == T.size();
    }
    // Throws before consuming anything, so the message shows the offending token and its line.
    void ExpectSymbol(char C, const char* What) {
        if (!IsSymbol(C))
            throw EReadError(FToken.Line, String(What) + " expected, found " + Describe(FToken));
        Advance();
    }
    TToken ExpectIdent(const char* What) {
        if (FToken.Kind != TToken::tkIdent)
            throw EReadError(FToken.Line, String(What) + " expected, found " + Describe(FToken));
        return Next();
    }

    static String Describe(const TToken& T) {
        switch (T.Kind) {
        case TToken::tkEnd:
            return "the end of the text";
        case TToken::tkIdent:
            return "'" + T.Text + "'";
        case TToken::tkInteger:
            return "the number " + IntToStr(T.Integer);
        case TToken::tkString:
            return "a string";
        case TToken::tkSymbol:
            return "'" + T.Text + "'";
        }
        return "?";
    }

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    // Gives '\0' past the end, which lets callers look ahead without a bounds check. A zero byte
    // in the text looks the same, so loops that must tell them apart ask AtEnd.
    char Ch(size_t Offset = 0) const {
        return FPos + Offset < FText.size() ? FText[FPos + Offset] : '\0';
    }
    static bool IsIdentStart(char C) {
        // The cast matters: the character functions are undefined for negative values, which bytes
        // above 127 have where char is signed.
        return std::isalpha(static_cast<unsigned char>(C)) || C == '_';
    }
    static bool IsIdentChar(char C) {
        return std::isalnum(static_cast<unsigned char>(C)) || C == '_';
    }

    void SkipBlanks() {
        while (!AtEnd()) {
            const char C = Ch();
            // Lines are counted here and nowhere else, which works because no other token may run
            // across a line break. Counting only '\n' makes a "\r\n" pair count once.
            if (C == '\n') {
                ++FLine;
                ++FPos;
            } else if (C == ' ' || C == '\t' || C == '\r') {
                ++FPos;
            } else {
                break;
            }
        }
    }

    void Advance() {
        SkipBlanks();
        FToken = TToken{};
        // Taken after the blanks are skipped, so it is the line on which the token starts and not
        // the one on which the previous token ended.
        FToken.Line = FLine;
        if (AtEnd())
            return;
        const char C = Ch();
        if (IsIdentStart(C)) {
            // Dotted names (Font.Style) are one identifier.
            const size_t Start = FPos;
            // A dot joins the name only when a letter or underscore follows. In "Font." the dot
            // stays behind and becomes a symbol of its own.
            while (IsIdentChar(Ch()) || (Ch() == '.' && IsIdentStart(Ch(1))))
                ++FPos;
            FToken.Kind = TToken::tkIdent;
            FToken.Text = String(FText.substr(Start, FPos - Start));
        } else if (std::isdigit(static_cast<unsigned char>(C)) || C == '$') {
            FToken.Kind = TToken::tkInteger;
            // The number carries no sign; a minus is a separate symbol that ReadValue applies.
            FToken.Integer = ReadNumber();
        } else if (C == '\'' || C == '#') {
            FToken.Kind = TToken::tkString;
            FToken.Text = ReadStringToken();
        } else if (static_cast<unsigned char>(C) < 0x80 &&
                   std::ispunct(static_cast<unsigned char>(C))) {
            // Any ASCII punctuation passes here. Whether it fits in its place is decided by the
            // code that parses the tokens.
            FToken.Kind = TToken::tkSymbol;
            FToken.Text = String(1, C);
            ++FPos;
        } else {
            throw EReadError(FLine, Format("unexpected character (code %d)",
                                           {int64_t{static_cast<unsigned char>(C)}}));
        }
    }

    // Decimal, or hexadecimal after '$'; saturates far beyond any property's range, which
    // the property then reports.
    int64_t ReadNumber() {
        const bool Hex = Ch() == '$';
        if (Hex)
            ++FPos;
        const int Base = Hex ? 16 : 10;
        int64_t Value = 0;
        size_t Digits = 0;
        while (!AtEnd()) {
            const char D = Ch();
            int Digit;
            if (std::isdigit(static_cast<unsigned char>(D)))
                Digit = D - '0';
            else if (Hex && std::isxdigit(static_cast<unsigned char>(D)))
                Digit = std::tolower(static_cast<unsigned char>(D)) - 'a' + 10;
            else
                break;
            // Once the value has reached 2^40, further digits are read but no longer added. The
            // largest result is therefore below 2^44: it cannot overflow, yet it stays far outside
            // 32 bits, so ReadInteger and ReadColor refuse it.
            if (Value < (int64_t{1} << 40))
                Value = Value * Base + Digit;
            ++Digits;
            ++FPos;
        }
        // Only a '$' without digits gets here, since callers start a decimal number on a digit.
        if (Digits == 0)
            throw EReadError(FLine, "digits expected after '$'");
        // Without this check "12ab" or "1.5" would fall apart into several tokens and lead to a
        // confusing error later on.
        if (IsIdentChar(Ch()) || Ch() == '.')
            throw EReadError(FLine, "malformed number");
        return Value;
    }

    // Goes on as long as a quote or '#' follows directly. For 'it''s'#33 the quoted run gives
    // it's, the code adds an exclamation mark, and the next character ends the token. A blank also
    // ends it, so separate pieces need the '+' handled in ReadValue.
    String ReadStringToken() {
        String Out;
        for (;;) {
            if (Ch() == '\'') {
                ++FPos;
                for (;;) {
                    // A string may not cross a line break; allowing it would let one missing quote
                    // swallow the following lines, and would also upset the line count.
                    if (AtEnd() || Ch() == '\n' || Ch() == '\r')
                        throw EReadError(FLine, "unterminated string");
                    if (Ch() == '\'') {
                        // Two quotes stand for one and the run continues; a single one closes it.
                        // So '''' is a string that holds one quote.
                        if (Ch(1) == '\'') {
                            Out += '\'';
                            FPos += 2;
                            continue;
                        }
                        ++FPos;
                        break;
                    }
                    Out += Ch();
                    ++FPos;
                }
            } else if (Ch() == '#') {
                ++FPos;
                // Codes may be hexadecimal, as in #$41 for A. A sign or a blank after '#' is
                // refused here.
                if (!std::isdigit(static_cast<unsigned char>(Ch())) && Ch() != '$')
                    throw EReadError(FLine, "bad character code: digits expected after '#'");
                const int64_t Code = ReadNumber();
                // 0x10FFFF is the last Unicode code point, and the range from 0xD800 to 0xDFFF is
                // reserved for UTF-16 surrogates, which have no valid UTF-8 form. Numbers that
                // ReadNumber has cut short are still far above the limit and fail too.
                if (Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
                    throw EReadError(FLine, "bad character code #" + IntToStr(Code));
                ::AppendUtf8(Out, static_cast<char32_t>(Code));
            } else {
                return Out;
            }
        }
    }

    std::string_view FText;
    size_t FPos = 0;
    int FLine = 1;
    // The single token read ahead; FPos already stands behind it.
    TToken FToken;
};

// ---------------------------------------------------------------------------------------------
// Reader

namespace {
// Shared by every reader, and empty when nobody is watching.
TReader::TPropertyObserver GPropertyObserver;
}

TReader::TReader(std::string_view Text) : FText(Text) {}

TReader::TPropertyObserver TReader::SetPropertyObserver(TPropertyObserver Observer) {
    // Hands back the previous observer so that the caller can restore it afterwards.
    return std::exchange(GPropertyObserver, std::move(Observer));
}

// Works in three stages: read the text and make the objects, connect the references between them,
// then call CallLoaded on each. The order matters, because a reference may name an object
// described later, and CallLoaded should find the whole form in place.
void TReader::ReadRootComponent(TComponent* Root) {
    // Clears what an earlier run left behind, so that one reader can be used repeatedly.
    FLoaded.clear();
    FFixups.clear();
    FLine = 1;
    FRoot = Root;
    try {
        TLexer Lexer(FText);
        if (Lexer.Peek().Kind == TToken::tkEnd)
            throw EReadError(Lexer.Peek().Line, "the text holds no object");
        // A null parent marks the root, which ReadHeader takes as given instead of creating it.
        ReadObject(Lexer, Root, nullptr, 1);
        if (Lexer.Peek().Kind != TToken::tkEnd)
            throw EReadError(Lexer.Peek().Line, "unexpected " + TLexer::Describe(Lexer.Peek()) +
                                                    " after the end of the form");
        ResolveFixups();
    } catch (...) {
        // Objects already made stay with their owner, no longer marked as loading.
        for (const TMade& Made : FLoaded) {
            // Objects whose "end" was not reached are still marked as reading, so both marks are
            // cleared here.
            Made.Object->SetReading(false);
            Made.Object->SetLoading(false);
        }
        FLoaded.clear();
        FFixups.clear();
        // FLine is the last position noted and serves only for exceptions that bring no line of
        // their own.
        RethrowAsReadError(FLine);
    }
    // Declared outside the try block so that the handler knows how far the loop came.
    size_t Next = 0;
    try {
        // FLoaded is in the order of the headers, so an object has its turn before the objects
        // nested in it, and the root comes first.
        for (; Next < FLoaded.size(); ++Next) {
            FLine = FLoaded[Next].Line;
            CallLoaded(FLoaded[Next].Object);
        }
    } catch (...) {
        // Begins with the object whose call failed, since it may still be marked as loading. Those
        // before it have already been through CallLoaded.
        for (size_t I = Next; I < FLoaded.size(); ++I)
            FLoaded[I].Object->SetLoading(false);
        FLoaded.clear();
        RethrowAsReadError(FLine);
    }
    FLoaded.clear();
}

void TReader::AddFixup(const String& Name, TComponent& Instance, TResolve Resolve, TMember Setter) {
    // FProperty and FPropertyLine are set by ReadProperty just before it applies a value, so this
    // may only be called while a property is being applied. They are copied because the error, if
    // any, comes much later.
    FFixups.push_back({Name, FProperty, FPropertyLine, &Instance, Resolve, Setter});
}

// References name the root's own components, found by name now that every object is made.
void TReader::ResolveFixups() {
    for (TFixup& Fixup : FFixups) {
        FLine = Fixup.Line;
        TComponent* Found = FRoot->FindComponent(Fixup.Name);
        if (Found == nullptr)
            throw EReadError(Fixup.Line, "bad value for " + Fixup.Property +
                                             ": the form has no component '" + Fixup.Name + "'");
        // By now ReadProperty is no longer on the stack to add the position, so the stored name
        // and line of the property are put into the message here.
        try {
            Fixup.Resolve(*Fixup.Instance, Found, Fixup.Setter);
        } catch (const std::exception& E) {
            throw EReadError(Fixup.Line, "bad value for " + Fixup.Property + ": " + E.what());
        }
    }
    FFixups.clear();
}

// May only be called from within a catch block: the bare throw picks up the exception being
// handled, and without one the program would be terminated.
void TReader::RethrowAsReadError(int Line) {
    try {
        throw;
    } catch (const EReadError&) {
        // Already carries its line; wrapping it again would put a second "Line" prefix in front of
        // the message.
        throw;
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise take it and give
        // the library's own wording.
        throw EReadError(Line, "not enough memory");
    } catch (const std::exception& E) {
        throw EReadError(Line, E.what());
    } catch (...) {
        throw EReadError(Line, "an unknown fault");
    }
}

// The tail of the error for a class the registry lacks: what it holds, and the usual cause.
static String RegistryHint() {
    String Known;
    for (const String& Name : RegisteredClassNames())
        Known += (Known.empty() ? "" : ", ") + Name;
    return "(registered: " + (Known.empty() ? String("none") : Known) +
           "); is the registration function of its unit called before forms are read?";
}

// "object Name: TClass" (or inherited/inline); makes the object (the root is given).
TComponent* TReader::ReadHeader(TLexer& Lexer, TComponent* Root, TComponent* Parent,
                                const TClassInfo*& Info) {
    const int Line = Lexer.Peek().Line;
    // Noted before anything is created, so that an exception from a constructor or a setter below
    // is reported at the header.
    FLine = Line;
    // The three keywords are treated alike from here on.
    if (!Lexer.IsWord("object") && !Lexer.IsWord("inherited") && !Lexer.IsWord("inline"))
        throw EReadError(Line, "'object' expected, found " + TLexer::Describe(Lexer.Peek()));
    Lexer.Next();
    const TToken Name = Lexer.ExpectIdent("an object name");
    Lexer.ExpectSymbol(':', "':' after the object name");
    const TToken Class = Lexer.ExpectIdent("a class name");
    Info = FindClass(Class.Text);
    if (Info == nullptr)
        throw EReadError(Class.Line, "unknown class '" + Class.Text +
                                         "': no class of that name is registered " +
                                         RegistryHint());
    // Checks the whole chain up front. With an unregistered ancestor the lookups would simply stop
    // there, and inherited properties would be reported as unknown instead of the real cause.
    for (const TClassInfo* C = Info; !C->ParentName.empty(); C = C->Ancestor())
        if (C->Ancestor() == nullptr)
            throw EReadError(Class.Line, "class '" + C->ClassName + "' derives from '" +
                                             C->ParentName + "', which is not registered " +
                                             RegistryHint());

    TComponent* Instance = nullptr;
    if (Parent == nullptr) {
        // The class in the text may be the root's own or one of its ancestors. Anything else must
        // stop here, because the setters of that class would be applied to an object of another
        // type. Properties are then looked up on the class named in the text.
        if (!Info->IsInstance(*Root))
            throw EReadError(Class.Line,
                             "the description is of a " + Class.Text + ", not of this form");
        Instance = Root;
    } else {
        if (!Info->Create)
            throw EReadError(Class.Line, "objects of class '" + Class.Text + "' cannot be made");
        // References and form fields are found by name alone, so a name must be unique in the
        // whole form, not just within its parent. Testing before Create means that a duplicate is
        // never made.
        if (Root->FindComponent(Name.Text) != nullptr)
            throw EReadError(Name.Line, "a second object named '" + Name.Text + "'");
        // The root is passed for every object, however deeply nested; the surrounding object only
        // becomes its parent further down. This is what lets ResolveFixups find each of them
        // through the root.
        Instance = Info->Create(Root);
    }
    Instance->SetName(Name.Text);
    Instance->SetLoading(true);
    Instance->SetReading(true);
    // Recorded as soon as it is marked, so that the error path can clear the marks whatever fails
    // next.
    FLoaded.push_back({Instance, Line});

    if (Parent != nullptr) {
        // A control sits in the window of the object around it.
        if (auto* Control = dynamic_cast<TControl*>(Instance))
            if (auto* ParentWindow = dynamic_cast<TWinControl*>(Parent))
                Control->SetParent(ParentWindow);
        // Uses the most derived class of the root rather than the one named in the text, so the
        // fields of the form's own class are included.
        const TClassInfo* RootInfo = ClassOf(*Root);
        const auto* Bind = RootInfo ? RootInfo->FindField(Name.Text) : nullptr;
        // An object without a matching field is fine and is simply not bound. An error arises only
        // when the field exists and Bind reports that the object does not fit.
        if (Bind != nullptr && !Bind->Bind(*Root, *Instance, Bind->Field))
            throw EReadError(Name.Line,
                             "the form's field '" + Name.Text + "' cannot hold a " + Class.Text);
    }
    return Instance;
}

void TReader::ReadObject(TLexer& Lexer, TComponent* Root, TComponent* Parent, int Depth) {
    // Kept for the error about a missing "end", which is noticed only at the end of the text and
    // would otherwise give no clue to the object concerned.
    const int HeaderLine = Lexer.Peek().Line;
    // Each level of nesting is a recursive call, so the limit keeps a deeply nested text from
    // exhausting the stack. The root counts as level 1.
    if (Depth > kMaxObjectDepth)
        throw EReadError(HeaderLine,
                         Format("objects nested more than %d deep", {int64_t{kMaxObjectDepth}}));
    const TClassInfo* Info = nullptr;
    TComponent* Instance = ReadHeader(Lexer, Root, Parent, Info);
    const String Name = Instance->Name();
    for (;;) {
        const TToken& T = Lexer.Peek();
        if (T.Kind == TToken::tkEnd)
            throw EReadError(T.Line, Format("missing 'end' of object '%s' (line %d)",
                                            {Name, int64_t{HeaderLine}}));
        // The keywords are identifiers to the lexer, so they are tested before the property case.
        // A property therefore cannot be called "end" or "object".
        if (Lexer.IsWord("end")) {
            Lexer.Next();
            break;
        }
        if (Lexer.IsWord("object") || Lexer.IsWord("inherited") || Lexer.IsWord("inline")) {
            // The new object gets this one as its parent. Nested objects and properties may be
            // mixed in any order.
            ReadObject(Lexer, Root, Instance, Depth + 1);
            continue;
        }
        if (T.Kind != TToken::tkIdent)
            throw EReadError(T.Line, "a property name expected, found " + TLexer::Describe(T));
        ReadProperty(Lexer, *Instance, *Info);
    }
    // Reading ends with the object's own "end", while the loading mark stays until the whole form
    // has been read and connected.
    Instance->SetReading(false);
}

void TReader::ReadProperty(TLexer& Lexer, TComponent& Instance, const TClassInfo& Info) {
    const TToken Name = Lexer.Next();
    const TClassInfo::TProperty* Property = Info.FindProperty(Name.Text);
    if (Property == nullptr)
        throw EReadError(Name.Line, Info.ClassName + " has no property '" + Name.Text + "'");
    Lexer.ExpectSymbol('=', "'=' after the property name");
    // The value may start on a later line than the name, and errors about the value should point
    // to the value.
    const int ValueLine = Lexer.Peek().Line;
    FLine = ValueLine;
    const TReadValue Value = ReadValue(Lexer);
    // Must be set before Apply, because AddFixup copies both when the property is a reference.
    FProperty = Name.Text;
    FPropertyLine = Name.Line;
    try {
        Property->Apply(*Property, Instance, Value, *this);
    } catch (const EReadError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw EReadError(ValueLine, "bad value for " + Name.Text + ": not enough memory");
    } catch (const std::exception& E) {
        throw EReadError(ValueLine, "bad value for " + Name.Text + ": " + E.what());
    }
    // Called only after the value was accepted. For a reference that means it has been queued; the
    // component itself is set later by ResolveFixups.
    if (GPropertyObserver)
        GPropertyObserver(&Instance, Name.Text);
}

TReadValue TReader::ReadValue(TLexer& Lexer) {
    // The two integer branches leave Kind untouched, so they depend on a new value starting out as
    // an integer.
    TReadValue Value;
    // This refers to the lexer's current token, so T may be used only until the next one is read.
    // The error branches at the end consume nothing first.
    const TToken& T = Lexer.Peek();
    if (Lexer.IsSymbol('-')) {
        Lexer.Next();
        if (Lexer.Peek().Kind != TToken::tkInteger)
            throw EReadError(Lexer.Peek().Line, "a number expected after '-'");
        // ReadNumber stays below 2^44, so the negation cannot overflow. Blanks between the minus
        // and the number are allowed.
        Value.Integer = -Lexer.Next().Integer;
    } else if (T.Kind == TToken::tkInteger) {
        Value.Integer = Lexer.Next().Integer;
    } else if (T.Kind == TToken::tkIdent) {
        Value.Kind = TReadValue::vkIdent;
        Value.Text = Lexer.Next().Text;
    } else if (T.Kind == TToken::tkString) {
        // Long strings continue on the next line after a '+'.
        Value.Kind = TReadValue::vkString;
        Value.Text = Lexer.Next().Text;
        // For 'ab' + 'cd' the loop runs once and gives abcd. The '+' may stand at the end of a
        // line or at the start of the next, as the lexer skips line breaks.
        while (Lexer.IsSymbol('+')) {
            Lexer.Next();
            if (Lexer.Peek().Kind != TToken::tkString)
                throw EReadError(Lexer.Peek().Line, "a string expected after '+'");
            Value.Text += Lexer.Next().Text;
        }
    } else if (Lexer.IsSymbol('[')) {
        Value.Kind = TReadValue::vkSet;
        Lexer.Next();
        // Lets "[]" through as an empty set. After a comma another member is required, so
        // "[fsBold,]" is refused.
        if (!Lexer.IsSymbol(']')) {
            for (;;) {
                // Members are kept as plain names, because only the converter of the property
                // knows which ones are valid.
                Value.Items.push_back(Lexer.ExpectIdent("a set member").Text);
                if (!Lexer.IsSymbol(','))
                    break;
                Lexer.Next();
            }
        }
        Lexer.ExpectSymbol(']', "']' or ','");
    } else if (T.Kind == TToken::tkEnd) {
        throw EReadError(T.Line, "a value expected, found the end of the text");
    } else {
        throw EReadError(T.Line, "a value expected, found " + TLexer::Describe(T));
    }
    return Value;
}
