// SPDX-License-Identifier: MIT
#pragma once

// The form reader: builds a form and its components from a text form description.
//
//   object Form1: TForm1
//     Caption = 'Form1'
//     Font.Style = [fsBold]
//     object Label1: TLabel
//       Caption = #1044#1074'a'
//     end
//   end
//
// Each class registers its streamable properties, in the order in which a description stores
// them, with a setter for each. Registration is a call, never a static object: each unit with
// streamable classes has a registration function (RegisterForms, RegisterStdCtrls, ...) that
// every program reading forms calls first, since the linker drops a static library's objects
// that nothing names. The reader creates every object by its registered class (the
// root object is the one it is given), marks it csLoading, sets csReading while it reads the
// object's properties, applies each property through its setter in the order the text holds
// them, binds the root's fields to the objects of the same name and events to the root's
// handlers by name, resolves the references to components (which may point forward), and
// calls Loaded on every object once the whole text has been read.
// Malformed text raises EReadError, whose message names the line and what was wrong; so does
// any other fault while reading (a setter's exception, memory running out), and objects nested
// more than kMaxObjectDepth deep. Nothing else escapes the reader.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/components/Controls.h"
#include "platform/core/Classes.h"
#include "platform/core/SysUtils.h"
#include "platform/drawing/Graphics.h"

class EReadError : public Exception {
public:
    EReadError(int ALine, const String& What);
    // The line of the description (counted from 1) where the fault lies.
    int Line() const { return FLine; }

private:
    int FLine;
};

// A value as written in a description, before its property gives it a type.
struct TReadValue {
    enum TKind { vkInteger, vkIdent, vkString, vkSet };
    TKind Kind = vkInteger;
    int64_t Integer = 0;
    String Text;               // identifier or string (UTF-8)
    std::vector<String> Items; // set members
};

// Conversions of a read value to a property's type; each raises EConvertError for a value of
// the wrong kind, which the reader reports with the line and the property.
int ReadInteger(const TReadValue& Value);
bool ReadBoolean(const TReadValue& Value);
String ReadString(const TReadValue& Value);
TColor ReadColor(const TReadValue& Value);
TFontCharset ReadCharset(const TReadValue& Value);
// A cursor is an identifier such as crHandPoint or a number.
TCursor ReadCursor(const TReadValue& Value);

// One of the names of an enumeration's values (or of a set's members) as a description writes
// them. A type's names are a static table, which its properties refer to rather than copy.
struct TEnumName {
    const char* Name;
    int Value;
};
using TEnumNames = std::span<const TEnumName>;

// The value of the identifier that Value holds, looked up in Names.
int ReadEnumIn(const TReadValue& Value, TEnumNames Names);
template <typename E> E ReadEnumIn(const TReadValue& Value, TEnumNames Names) {
    return static_cast<E>(ReadEnumIn(Value, Names));
}

// A set in brackets, each member looked up in Names: the bits 1 << value of its members.
uint32_t ReadSetBits(const TReadValue& Value, TEnumNames Names);
template <typename E> TSet<E> ReadSet(const TReadValue& Value, TEnumNames Names) {
    return TSet<E>::FromBits(ReadSetBits(Value, Names));
}

class TReader;
// TReader::Root, for the appliers of events below.
TComponent& ReaderRoot(TReader& Reader);

// A pointer to a member of a component class (a setter, an event, a field or a handler), kept as
// its bytes with its type left out, so that one record holds a member of any type. Properties
// keep theirs as members of TComponent, whatever class declares them, so that the members of one
// type share one applier, which takes the member back as that type.
class TMember {
public:
    TMember() = default;
    // M is a pointer to member function or data.
    template <typename M> static TMember Of(M Member) {
        static_assert(std::is_member_pointer_v<M> && sizeof(M) <= kSize);
        TMember Kept;
        std::memcpy(Kept.FBytes, &Member, sizeof(M));
        return Kept;
    }
    // The member, as the M it was kept as.
    template <typename M> M As() const {
        M Member{};
        std::memcpy(&Member, FBytes, sizeof(M));
        return Member;
    }

private:
    static constexpr size_t kSize = 2 * sizeof(void*);
    alignas(void*) unsigned char FBytes[kSize] = {};
};

// What the registry knows of one class.
struct TClassInfo {
    struct TProperty;
    // Applies a value to an instance through its property's member; the reader gives access to
    // the root and to references resolved once the whole description has been read.
    using TApply = void (*)(const TProperty& Property, TComponent& Instance,
                            const TReadValue& Value, TReader& Reader);
    struct TProperty {
        String Name;
        TApply Apply = nullptr;
        TMember Member;   // the setter or event that Apply reaches, if it reaches one
        TEnumNames Names; // an enumeration's names
    };
    // A root's field, which receives the object of its name when the object fits it.
    struct TField {
        bool (*Bind)(TComponent& Root, TComponent& Object, TMember Field) = nullptr;
        TMember Field;
    };
    // A root's handler: a method of the root's class, which binds to every event of exactly the
    // type Type, the std::function of the method's own signature.
    struct THandlerMethod {
        const std::type_info* Type = nullptr;
        // Sets Event, an event of type Type, to Method bound to Root.
        void (*Bind)(void* Event, TComponent& Root, TMember Method) = nullptr;
        TMember Method;
    };

    String ClassName;
    String ParentName; // the registered class it derives from, or empty
    // Creates an instance owned by Owner; null for classes the reader only reads into.
    TComponent* (*Create)(TComponent* Owner) = nullptr;
    bool (*IsInstance)(const TComponent& Component) = nullptr;
    std::vector<TProperty> Properties; // in stored order
    // Root classes: fields bound by name to the objects read, and handlers bound by name.
    std::map<String, TField> Fields;
    std::map<String, THandlerMethod> Handlers;

    // Own properties first, then those of the registered ancestors.
    const TProperty* FindProperty(const String& Name) const;
    const TField* FindField(const String& Name) const;
    const THandlerMethod* FindHandler(const String& Name) const;
    const TClassInfo* Ancestor() const; // the class named by ParentName

    // Appends to the lists, for TClassBuilder.
    void AddProperty(const char* Name, TApply Apply, TMember Member = {});
    void AddProperty(const char* Name, TApply Apply, TMember Member, TEnumNames Names);
    void AddField(const char* Name, TField Field);
    void AddHandler(const char* Name, THandlerMethod Method);
};

const TClassInfo* FindClass(const String& ClassName);
// A class registered again starts over, so no property is ever listed twice.
TClassInfo& RegisterClassInfo(const String& ClassName, const String& ParentName);
// The names of the registered classes, sorted.
std::vector<String> RegisteredClassNames();

// ---------------------------------------------------------------------------------------------
// Appliers

// References: Resolve hands the component found to the setter once the whole description has
// been read (TReader::AddFixup).
using TResolve = void (*)(TComponent& Instance, TComponent* Found, TMember Setter);
// Checks that Value names a component and leaves its resolution to the reader.
void AddReference(TReader& Reader, const TReadValue& Value, TComponent& Instance, TResolve Resolve,
                  TMember Setter);

// Binds Target, the event named Event, to the root's handler that Value names; Type is the
// event's type. Raises EConvertError when the root's class has no handler of that name, or one
// that does not fit the event.
void BindEvent(void* Target, const std::type_info& Type, const String& Event,
               const TReadValue& Value, TComponent& Root);
template <typename E>
void BindEvent(E& Target, const String& Event, const TReadValue& Value, TComponent& Root) {
    BindEvent(&Target, typeid(E), Event, Value, Root);
}

// What TClassBuilder records for a class: plain functions, each made for a type of value or of
// member and shared by the properties of that type of every class. Only a lambda's applier, a
// class's Create and IsInstance and a root's fields and handlers are made for their class.
struct TAppliers {
    using TProperty = TClassInfo::TProperty;

    // A setter of P that is a member function; Read converts the value.
    template <auto Read, typename P>
    static void Setter(const TProperty& Property, TComponent& Instance, const TReadValue& Value,
                       TReader&) {
        const auto Set = Property.Member.As<void (TComponent::*)(P)>();
        (Instance.*Set)(Read(Value));
    }
    // A setter of the enumeration E that is a member function, with the property's names.
    template <typename E>
    static void EnumSetter(const TProperty& Property, TComponent& Instance, const TReadValue& Value,
                           TReader&) {
        const auto Set = Property.Member.As<void (TComponent::*)(E)>();
        (Instance.*Set)(ReadEnumIn<E>(Value, Property.Names));
    }
    // A setter that is a lambda without captures, called with the instance as a T.
    template <typename T, typename F, auto Read>
    static void Lambda(const TProperty&, TComponent& Instance, const TReadValue& Value, TReader&) {
        F{}(static_cast<T&>(Instance), Read(Value));
    }
    // A property that is stored but has no effect.
    static void Nothing(const TProperty& Property, TComponent& Instance, const TReadValue& Value,
                        TReader& Reader);

    template <TResolve Resolve>
    static void Reference(const TProperty& Property, TComponent& Instance, const TReadValue& Value,
                          TReader& Reader) {
        AddReference(Reader, Value, Instance, Resolve, Property.Member);
    }
    template <typename P>
    static void ResolveSetter(TComponent& Instance, TComponent* Found, TMember Setter) {
        (Instance.*Setter.As<void (TComponent::*)(P)>())(Found);
    }
    template <typename T, typename F>
    static void ResolveLambda(TComponent& Instance, TComponent* Found, TMember) {
        F{}(static_cast<T&>(Instance), Found);
    }

    // An event, a member of type E, bound under the property's name.
    template <typename E>
    static void Event(const TProperty& Property, TComponent& Instance, const TReadValue& Value,
                      TReader& Reader) {
        BindEvent(Instance.*Property.Member.As<E TComponent::*>(), Property.Name, Value,
                  ReaderRoot(Reader));
    }

    // A root's field of type C*, which binds when the object is a C.
    template <typename T, typename C>
    static bool Field(TComponent& Root, TComponent& Object, TMember Slot) {
        auto* Typed = dynamic_cast<C*>(&Object);
        if (Typed == nullptr)
            return false;
        using TSlot = C* T::*;
        dynamic_cast<T&>(Root).*Slot.As<TSlot>() = Typed;
        return true;
    }

    // A root's handler: its method bound to the root, as the std::function of the method's own
    // signature, whatever class declares it.
    template <typename R, typename... A>
    static std::function<R(A...)> Bound(TComponent& Root, TMember Method) {
        const auto Member = Method.As<R (TComponent::*)(A...)>();
        return [Self = &Root, Member](A... Args) -> R {
            return (Self->*Member)(std::forward<A>(Args)...);
        };
    }
    template <typename T, typename R, typename... A>
    static void Handler(void* Target, TComponent& Root, TMember Method) {
        *static_cast<std::function<R(A...)>*>(Target) =
            Bound<R, A...>(dynamic_cast<T&>(Root), Method);
    }

    template <typename T> static TComponent* Create(TComponent* Owner) { return new T(Owner); }
    template <typename T> static bool IsInstance(const TComponent& Component) {
        return dynamic_cast<const T*>(&Component) != nullptr;
    }
};

// ---------------------------------------------------------------------------------------------
// Registration

// The fragments of the properties that the platform's controls share, each defined once, out of
// line, on the base class that declares its members (TControl or TWinControl); TClassBuilder's
// fragments add them to a class derived from that base.
struct TSharedProperties {
    static void TagAndBounds(TClassInfo& Info);
    static void Cursor(TClassInfo& Info);
    static void Hint(TClassInfo& Info);
    static void Help(TClassInfo& Info);
    static void Align(TClassInfo& Info);
    static void Anchors(TClassInfo& Info);
    static void Color(TClassInfo& Info);
    static void Constraints(TClassInfo& Info);
    static void Ctl3D(TClassInfo& Info);
    static void DragCursor(TClassInfo& Info);
    static void DragKind(TClassInfo& Info);
    static void DragMode(TClassInfo& Info);
    static void Enabled(TClassInfo& Info);
    static void Font(TClassInfo& Info);
    static void ParentCtl3D(TClassInfo& Info);
    static void ParentFont(TClassInfo& Info);
    static void ParentShowHint(TClassInfo& Info);
    static void PopupMenu(TClassInfo& Info);
    static void ShowHint(TClassInfo& Info);
    static void TabOrder(TClassInfo& Info);
    static void TabStop(TClassInfo& Info);
    static void Visible(TClassInfo& Info);
    static void OnCanResize(TClassInfo& Info);
    static void OnClick(TClassInfo& Info);
    static void OnConstrainedResize(TClassInfo& Info);
    static void OnContextPopup(TClassInfo& Info);
    static void OnDblClick(TClassInfo& Info);
    static void OnDragDrop(TClassInfo& Info);
    static void OnDragOver(TClassInfo& Info);
    static void OnEndDrag(TClassInfo& Info);
    static void OnResize(TClassInfo& Info);
    static void OnStartDrag(TClassInfo& Info);
    static void FocusEvents(TClassInfo& Info);
    static void KeyEvents(TClassInfo& Info);
    static void MouseEvents(TClassInfo& Info);
};

// Registers class T and its properties, in stored order, with chained calls:
//
//   RegisterClass<TLabel>("TLabel").TagAndBounds().Boolean("AutoSize", &TLabel::SetAutoSize)
//       .Text("Caption", &TLabel::SetCaption).ColorProperty().EnabledProperty().FontProperty()...;
//
// A setter is a member function of T or of a component class it derives from that takes the
// value, or a lambda without captures that takes (T&, value); an enumeration's names are a static
// table of TEnumName. Each call appends a record of the property's name, its applier and its
// member to the class's list, so the builder makes next to no code for T: the appliers of member
// functions are shared by every class (TAppliers). The properties the platform's controls share
// are fragments named after what they store, with a Property suffix that keeps them apart from
// the controls' own getters (EnabledProperty(), FontProperty(), ...), or a group's name
// (TagAndBounds(), KeyEvents(), ...): each adds its one property or its small group at the point
// of the call, so a class places them between its own properties in the order its descriptions
// store them. Each is defined once, out of line (TSharedProperties), and T must derive from the
// class that declares its members. With() places a fragment of a unit's own. A root class names
// its handlers with Handler(), whatever their event type.
template <typename T> class TClassBuilder {
    static_assert(std::is_base_of_v<TComponent, T>);

public:
    TClassBuilder(const char* ClassName, const char* ParentName)
        : FInfo(&RegisterClassInfo(ClassName, ParentName)) {
        if constexpr (std::is_constructible_v<T, TComponent*> && !std::is_abstract_v<T>)
            FInfo->Create = &TAppliers::Create<T>;
        FInfo->IsInstance = &TAppliers::IsInstance<T>;
    }

    // A property whose value Read (ReadInteger, ReadCursor, ...) converts for the setter.
    template <auto Read, typename B, typename P>
    TClassBuilder& Property(const char* Name, void (B::*Setter)(P)) {
        FInfo->AddProperty(Name, &TAppliers::Setter<Read, P>, MemberOf(Setter));
        return *this;
    }
    template <auto Read, typename F> TClassBuilder& Property(const char* Name, F Setter) {
        CheckLambda(Setter);
        FInfo->AddProperty(Name, &TAppliers::Lambda<T, F, Read>);
        return *this;
    }

    template <typename F> TClassBuilder& Integer(const char* Name, F Setter) {
        return Property<&ReadInteger>(Name, Setter);
    }
    template <typename F> TClassBuilder& Boolean(const char* Name, F Setter) {
        return Property<&ReadBoolean>(Name, Setter);
    }
    template <typename F> TClassBuilder& Text(const char* Name, F Setter) {
        return Property<&ReadString>(Name, Setter);
    }
    template <typename F> TClassBuilder& Color(const char* Name, F Setter) {
        return Property<&ReadColor>(Name, Setter);
    }
    // An enumeration: Names is a static table of the names of its values (not copied), Setter a
    // member function that takes the enumeration.
    template <typename B, typename E>
    TClassBuilder& Enum(const char* Name, TEnumNames Names, void (B::*Setter)(E)) {
        static_assert(std::is_enum_v<E>);
        FInfo->AddProperty(Name, &TAppliers::EnumSetter<E>, MemberOf(Setter), Names);
        return *this;
    }
    // A property that is stored but has no effect here.
    TClassBuilder& Ignored(const char* Name) {
        FInfo->AddProperty(Name, &TAppliers::Nothing);
        return *this;
    }
    // A property whose value names a component of the root. The setter receives the component
    // once the whole description has been read, so the name may point forward; a name that
    // finds none is an error at the property's line.
    template <typename B, typename P>
    TClassBuilder& Reference(const char* Name, void (B::*Setter)(P)) {
        FInfo->AddProperty(Name, &TAppliers::Reference<&TAppliers::ResolveSetter<P>>,
                           MemberOf(Setter));
        return *this;
    }
    template <typename F> TClassBuilder& Reference(const char* Name, F Setter) {
        CheckLambda(Setter);
        FInfo->AddProperty(Name, &TAppliers::Reference<&TAppliers::ResolveLambda<T, F>>);
        return *this;
    }

    // A fragment of the class's own: any callable that takes this builder and adds to it.
    template <typename F> TClassBuilder& With(F Fragment) {
        Fragment(*this);
        return *this;
    }

    // -----------------------------------------------------------------------------------------
    // Fragments: properties and events the platform's controls share, under their stored names.

    // Tag, Left, Top, Width, Height: the head of every control's list.
    TClassBuilder& TagAndBounds() { return Shared<TControl>(&TSharedProperties::TagAndBounds); }
    TClassBuilder& CursorProperty() { return Shared<TControl>(&TSharedProperties::Cursor); }
    TClassBuilder& HintProperty() { return Shared<TControl>(&TSharedProperties::Hint); }
    // HelpType, HelpKeyword, HelpContext.
    TClassBuilder& HelpProperty() { return Shared<TControl>(&TSharedProperties::Help); }
    TClassBuilder& AlignProperty() { return Shared<TControl>(&TSharedProperties::Align); }
    TClassBuilder& AnchorsProperty() { return Shared<TControl>(&TSharedProperties::Anchors); }
    TClassBuilder& ColorProperty() { return Shared<TControl>(&TSharedProperties::Color); }
    // Constraints.MaxHeight, Constraints.MaxWidth, Constraints.MinHeight, Constraints.MinWidth,
    // in this order; each a size of 0 (none) or more.
    TClassBuilder& ConstraintsProperty() {
        return Shared<TControl>(&TSharedProperties::Constraints);
    }
    TClassBuilder& Ctl3DProperty() { return Shared<TWinControl>(&TSharedProperties::Ctl3D); }
    TClassBuilder& DragCursorProperty() { return Shared<TControl>(&TSharedProperties::DragCursor); }
    TClassBuilder& DragKindProperty() { return Shared<TControl>(&TSharedProperties::DragKind); }
    TClassBuilder& DragModeProperty() { return Shared<TControl>(&TSharedProperties::DragMode); }
    TClassBuilder& EnabledProperty() { return Shared<TControl>(&TSharedProperties::Enabled); }
    // Font.Charset, Font.Color, Font.Height, Font.Name, Font.Style, in this order.
    TClassBuilder& FontProperty() { return Shared<TControl>(&TSharedProperties::Font); }
    TClassBuilder& ParentCtl3DProperty() {
        return Shared<TWinControl>(&TSharedProperties::ParentCtl3D);
    }
    TClassBuilder& ParentFontProperty() { return Shared<TControl>(&TSharedProperties::ParentFont); }
    TClassBuilder& ParentShowHintProperty() {
        return Shared<TControl>(&TSharedProperties::ParentShowHint);
    }
    TClassBuilder& PopupMenuProperty() { return Shared<TControl>(&TSharedProperties::PopupMenu); }
    TClassBuilder& ShowHintProperty() { return Shared<TControl>(&TSharedProperties::ShowHint); }
    TClassBuilder& TabOrderProperty() { return Shared<TWinControl>(&TSharedProperties::TabOrder); }
    TClassBuilder& TabStopProperty() { return Shared<TWinControl>(&TSharedProperties::TabStop); }
    TClassBuilder& VisibleProperty() { return Shared<TControl>(&TSharedProperties::Visible); }

    TClassBuilder& OnCanResizeProperty() {
        return Shared<TControl>(&TSharedProperties::OnCanResize);
    }
    TClassBuilder& OnClickProperty() { return Shared<TControl>(&TSharedProperties::OnClick); }
    TClassBuilder& OnConstrainedResizeProperty() {
        return Shared<TControl>(&TSharedProperties::OnConstrainedResize);
    }
    TClassBuilder& OnContextPopupProperty() {
        return Shared<TControl>(&TSharedProperties::OnContextPopup);
    }
    TClassBuilder& OnDblClickProperty() { return Shared<TControl>(&TSharedProperties::OnDblClick); }
    TClassBuilder& OnDragDropProperty() { return Shared<TControl>(&TSharedProperties::OnDragDrop); }
    TClassBuilder& OnDragOverProperty() { return Shared<TControl>(&TSharedProperties::OnDragOver); }
    TClassBuilder& OnEndDragProperty() { return Shared<TControl>(&TSharedProperties::OnEndDrag); }
    TClassBuilder& OnResizeProperty() { return Shared<TControl>(&TSharedProperties::OnResize); }
    TClassBuilder& OnStartDragProperty() {
        return Shared<TControl>(&TSharedProperties::OnStartDrag);
    }
    // OnEnter, OnExit.
    TClassBuilder& FocusEvents() { return Shared<TWinControl>(&TSharedProperties::FocusEvents); }
    // OnKeyDown, OnKeyPress, OnKeyUp.
    TClassBuilder& KeyEvents() { return Shared<TWinControl>(&TSharedProperties::KeyEvents); }
    // OnMouseDown, OnMouseMove, OnMouseUp.
    TClassBuilder& MouseEvents() { return Shared<TControl>(&TSharedProperties::MouseEvents); }

    // -----------------------------------------------------------------------------------------

    // An event property: the value names a handler of the root object.
    template <typename B, typename E> TClassBuilder& Event(const char* Name, E B::*Member) {
        FInfo->AddProperty(Name, &TAppliers::Event<E>, MemberOf(Member));
        return *this;
    }

    // Root classes: a field that receives the object of the same name.
    template <typename B, typename C> TClassBuilder& Field(const char* Name, C* B::*Member) {
        static_assert(std::is_base_of_v<B, T>, "the field is not one of the class's own");
        using TSlot = C* T::*;
        FInfo->AddField(Name, {&TAppliers::Field<T, C>, TMember::Of<TSlot>(Member)});
        return *this;
    }

    // Root classes: a handler that events name. It binds to every event whose type is the
    // std::function of the method's own signature (TNotifyEvent for (TObject*), TMouseEvent for
    // (TObject*, TMouseButton, TShiftState, int, int), ...).
    template <typename B, typename R, typename... A>
    TClassBuilder& Handler(const char* Name, R (B::*Method)(A...)) {
        FInfo->AddHandler(Name, {&typeid(std::function<R(A...)>), &TAppliers::Handler<T, R, A...>,
                                 MemberOf(Method)});
        return *this;
    }

private:
    friend struct TSharedProperties;
    // Adds to a class registered already, one derived from T: a shared fragment's properties.
    explicit TClassBuilder(TClassInfo& Info) : FInfo(&Info) {}

    // A member of T or of a component class it derives from, as a member of TComponent.
    template <typename B, typename M> static TMember MemberOf(M B::*Member) {
        static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<TComponent, B>,
                      "the member is not one of the class's own or of a component class it "
                      "derives from");
        return TMember::Of(static_cast<M TComponent::*>(Member));
    }
    template <typename F> static void CheckLambda(const F&) {
        static_assert(std::is_empty_v<F> && std::is_default_constructible_v<F>,
                      "a setter is a member function or a lambda without captures");
    }
    template <typename Base> TClassBuilder& Shared(void (*Fragment)(TClassInfo&)) {
        static_assert(std::is_base_of_v<Base, T>, "the fragment is of a base the class lacks");
        Fragment(*FInfo);
        return *this;
    }

    TClassInfo* FInfo;
};

template <typename T>
TClassBuilder<T> RegisterClass(const char* ClassName, const char* ParentName = "") {
    return TClassBuilder<T>(ClassName, ParentName);
}

// How deep objects may nest, the root counting as the first level.
constexpr int kMaxObjectDepth = 256;

// Reads descriptions into a root component.
class TReader {
public:
    explicit TReader(std::string_view Text);

    // Reads the whole description into Root, whose class the description must name.
    void ReadRootComponent(TComponent* Root);

    // Observes every reader: called after each property has been applied, with the object and
    // the property's name, so tests can follow the order and the component state at each
    // step. Returns the previous observer.
    using TPropertyObserver = std::function<void(TComponent* Instance, const String& Property)>;
    static TPropertyObserver SetPropertyObserver(TPropertyObserver Observer);

    // While reading: the object the description is read into.
    TComponent& Root() const { return *FRoot; }
    // While a property is applied: calls Resolve with Instance, the root's component named Name
    // and Setter once the whole description has been read, before any Loaded. A name that then
    // finds none raises EReadError at the line of that property.
    void AddFixup(const String& Name, TComponent& Instance, TResolve Resolve, TMember Setter);

private:
    struct TToken;
    class TLexer;
    struct TFixup {
        String Name;
        String Property;
        int Line;
        TComponent* Instance;
        TResolve Resolve;
        TMember Setter;
    };
    void ResolveFixups();
    // Reads one object and its children; Parent is nullptr for the root, at Depth 1.
    void ReadObject(TLexer& Lexer, TComponent* Root, TComponent* Parent, int Depth);
    TComponent* ReadHeader(TLexer& Lexer, TComponent* Root, TComponent* Parent,
                           const TClassInfo*& Info);
    void ReadProperty(TLexer& Lexer, TComponent& Instance, const TClassInfo& Info);
    static TReadValue ReadValue(TLexer& Lexer);
    static void CallLoaded(TComponent* Component) { Component->Loaded(); }
    // Inside a catch block: raises what was caught as an EReadError at Line.
    [[noreturn]] static void RethrowAsReadError(int Line);

    struct TMade {
        TComponent* Object;
        int Line; // of its header
    };
    std::string_view FText;
    std::vector<TMade> FLoaded; // every object read, in the order made
    int FLine = 1;              // where reading is, for faults that do not know their line
    TComponent* FRoot = nullptr;
    String FProperty; // the property being applied, and the line of its name
    int FPropertyLine = 0;
    std::vector<TFixup> FFixups;
};

// Reads Text into Root.
void ReadComponent(std::string_view Text, TComponent* Root);

// Named resources compiled into the program (form descriptions, the icon).
void RegisterResource(const String& Name, std::string_view Bytes);
// The bytes of a resource; raises EResNotFound when there is none by that name.
std::string_view FindResource(const String& Name);
// Reads the form description held as the resource Name into Root.
void ReadComponentRes(const String& Name, TComponent* Root);

class EResNotFound : public Exception {
public:
    using Exception::Exception;
};
