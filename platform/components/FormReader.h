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

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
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

template <typename E> using TEnumNames = std::initializer_list<std::pair<const char*, E>>;

// Names is any range of (name, value) pairs.
template <typename E, typename R> E ReadEnumIn(const TReadValue& Value, const R& Names) {
    if (Value.Kind == TReadValue::vkIdent)
        for (const auto& [Name, Item] : Names)
            if (Value.Text == Name)
                return Item;
    throw EConvertError(Value.Kind == TReadValue::vkIdent
                            ? "'" + Value.Text + "' is not one of its values"
                            : String("an identifier is expected"));
}

template <typename E> TSet<E> ReadSet(const TReadValue& Value, TEnumNames<E> Names) {
    if (Value.Kind != TReadValue::vkSet)
        throw EConvertError("a set in brackets is expected");
    TSet<E> Result;
    for (const String& Item : Value.Items) {
        TReadValue Member;
        Member.Kind = TReadValue::vkIdent;
        Member.Text = Item;
        Result << ReadEnumIn<E>(Member, Names);
    }
    return Result;
}

// A form's handler: a std::function of the handler's own signature, which binds to every event
// of exactly that type.
using THandler = std::any;

class TReader;
// TReader::Root and TReader::AddFixup, for the builder's properties below.
TComponent& ReaderRoot(TReader& Reader);
void AddFixup(TReader& Reader, const String& Name, std::function<void(TComponent*)> Resolve);

// What the registry knows of one class.
struct TClassInfo {
    // Applies a value to an instance; the reader gives access to the root and to references
    // resolved once the whole description has been read.
    using TApply =
        std::function<void(TComponent& Instance, const TReadValue& Value, TReader& Reader)>;
    struct TProperty {
        String Name;
        TApply Apply;
    };

    String ClassName;
    String ParentName; // the registered class it derives from, or empty
    // Creates an instance owned by Owner; empty for classes the reader only reads into.
    std::function<TComponent*(TComponent* Owner)> Create;
    std::function<bool(const TComponent&)> IsInstance;
    std::vector<TProperty> Properties; // in stored order
    // Root classes: fields bound by name to the objects read, and handlers bound by name.
    std::map<String, std::function<bool(TComponent& Root, TComponent& Object)>> Fields;
    std::map<String, std::function<THandler(TComponent& Root)>> Handlers;

    // Own properties first, then those of the registered ancestors.
    const TProperty* FindProperty(const String& Name) const;
    const std::function<bool(TComponent&, TComponent&)>* FindField(const String& Name) const;
    const std::function<THandler(TComponent&)>* FindHandler(const String& Name) const;
    const TClassInfo* Ancestor() const; // the class named by ParentName
};

const TClassInfo* FindClass(const String& ClassName);
// A class registered again starts over, so no property is ever listed twice.
TClassInfo& RegisterClassInfo(const String& ClassName, const String& ParentName);
// The names of the registered classes, sorted.
std::vector<String> RegisteredClassNames();

// Registers class T and its properties, in stored order, with chained calls:
//
//   RegisterClass<TLabel>("TLabel").TagAndBounds().Boolean("AutoSize", &TLabel::SetAutoSize)
//       .Text("Caption", &TLabel::SetCaption).ColorProperty().EnabledProperty().FontProperty()...;
//
// A setter is anything callable with (T&, value): a member function of T or of a base, or a
// lambda. The properties the platform's controls share are fragments named after what they
// store, with a Property suffix that keeps them apart from the controls' own getters
// (EnabledProperty(), FontProperty(), ...), or a group's name (TagAndBounds(), KeyEvents(), ...):
// each adds its one property or its small group at the point of the call, so a class places them
// between its own properties in the order its descriptions store them. With() places a fragment
// of a unit's own. A root class names its handlers with Handler(), whatever their event type.
template <typename T> class TClassBuilder {
public:
    TClassBuilder(const char* ClassName, const char* ParentName)
        : FInfo(&RegisterClassInfo(ClassName, ParentName)) {
        if constexpr (std::is_constructible_v<T, TComponent*> && !std::is_abstract_v<T>)
            FInfo->Create = [](TComponent* Owner) -> TComponent* {
                return new T(Owner);
            };
        FInfo->IsInstance = [](const TComponent& C) {
            return dynamic_cast<const T*>(&C) != nullptr;
        };
    }

    template <typename F> TClassBuilder& Integer(const char* Name, F Setter) {
        return Add(Name,
                   [Setter](T& C, const TReadValue& V) { std::invoke(Setter, C, ReadInteger(V)); });
    }
    template <typename F> TClassBuilder& Boolean(const char* Name, F Setter) {
        return Add(Name,
                   [Setter](T& C, const TReadValue& V) { std::invoke(Setter, C, ReadBoolean(V)); });
    }
    template <typename F> TClassBuilder& Text(const char* Name, F Setter) {
        return Add(Name,
                   [Setter](T& C, const TReadValue& V) { std::invoke(Setter, C, ReadString(V)); });
    }
    template <typename F> TClassBuilder& Color(const char* Name, F Setter) {
        return Add(Name,
                   [Setter](T& C, const TReadValue& V) { std::invoke(Setter, C, ReadColor(V)); });
    }
    template <typename E, typename F>
    TClassBuilder& Enum(const char* Name, TEnumNames<E> Names, F Setter) {
        std::vector<std::pair<const char*, E>> Copy(Names);
        return Add(Name, [Setter, Copy](T& C, const TReadValue& V) {
            std::invoke(Setter, C, ReadEnumIn<E>(V, Copy));
        });
    }
    // A property that is stored but has no effect here.
    TClassBuilder& Ignored(const char* Name) {
        return Add(Name, [](T&, const TReadValue&) {});
    }
    // A property whose value names a component of the root. The setter receives the component
    // once the whole description has been read, so the name may point forward; a name that
    // finds none is an error at the property's line.
    template <typename F> TClassBuilder& Reference(const char* Name, F Setter) {
        FInfo->Properties.push_back(
            {Name, [Setter](TComponent& Instance, const TReadValue& V, TReader& Reader) {
                 if (V.Kind != TReadValue::vkIdent)
                     throw EConvertError("the name of a component is expected");
                 T* Self = &static_cast<T&>(Instance);
                 AddFixup(Reader, V.Text,
                          [Self, Setter](TComponent* Found) { std::invoke(Setter, *Self, Found); });
             }});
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
    TClassBuilder& TagAndBounds() {
        return Integer("Tag", &TControl::SetTag)
            .Integer("Left", &TControl::SetLeft)
            .Integer("Top", &TControl::SetTop)
            .Integer("Width", &TControl::SetWidth)
            .Integer("Height", &TControl::SetHeight);
    }
    TClassBuilder& CursorProperty() {
        return Add("Cursor", [](T& C, const TReadValue& V) { C.SetCursor(ReadCursor(V)); });
    }
    TClassBuilder& HintProperty() { return Text("Hint", &TControl::SetHint); }
    // HelpType, HelpKeyword, HelpContext.
    TClassBuilder& HelpProperty() {
        return Enum<THelpType>("HelpType", {{"htKeyword", htKeyword}, {"htContext", htContext}},
                               &TControl::SetHelpType)
            .Text("HelpKeyword", &TControl::SetHelpKeyword)
            .Integer("HelpContext", &TControl::SetHelpContext);
    }
    TClassBuilder& AlignProperty() {
        return Enum<TAlign>("Align",
                            {{"alNone", alNone},
                             {"alTop", alTop},
                             {"alBottom", alBottom},
                             {"alLeft", alLeft},
                             {"alRight", alRight},
                             {"alClient", alClient},
                             {"alCustom", alCustom}},
                            &TControl::SetAlign);
    }
    TClassBuilder& AnchorsProperty() {
        return Add("Anchors", [](T& C, const TReadValue& V) {
            C.SetAnchors(ReadSet<TAnchorKind>(V, {{"akLeft", akLeft},
                                                  {"akTop", akTop},
                                                  {"akRight", akRight},
                                                  {"akBottom", akBottom}}));
        });
    }
    TClassBuilder& ColorProperty() { return Color("Color", &TControl::SetColor); }
    // Constraints.MaxHeight, Constraints.MaxWidth, Constraints.MinHeight, Constraints.MinWidth,
    // in this order; each a size of 0 (none) or more.
    TClassBuilder& ConstraintsProperty() {
        auto Size = [](const TReadValue& V) {
            const int Value = ReadInteger(V);
            if (Value < 0)
                throw EConvertError("a size of 0 or more is expected");
            return Value;
        };
        Add("Constraints.MaxHeight",
            [Size](T& C, const TReadValue& V) { C.Constraints()->SetMaxHeight(Size(V)); });
        Add("Constraints.MaxWidth",
            [Size](T& C, const TReadValue& V) { C.Constraints()->SetMaxWidth(Size(V)); });
        Add("Constraints.MinHeight",
            [Size](T& C, const TReadValue& V) { C.Constraints()->SetMinHeight(Size(V)); });
        return Add("Constraints.MinWidth",
                   [Size](T& C, const TReadValue& V) { C.Constraints()->SetMinWidth(Size(V)); });
    }
    TClassBuilder& Ctl3DProperty() { return Boolean("Ctl3D", &TWinControl::SetCtl3D); }
    TClassBuilder& DragCursorProperty() {
        return Add("DragCursor", [](T& C, const TReadValue& V) { C.SetDragCursor(ReadCursor(V)); });
    }
    TClassBuilder& DragKindProperty() {
        return Enum<TDragKind>("DragKind", {{"dkDrag", dkDrag}, {"dkDock", dkDock}},
                               &TControl::SetDragKind);
    }
    TClassBuilder& DragModeProperty() {
        return Enum<TDragMode>("DragMode", {{"dmManual", dmManual}, {"dmAutomatic", dmAutomatic}},
                               &TControl::SetDragMode);
    }
    TClassBuilder& EnabledProperty() { return Boolean("Enabled", &TControl::SetEnabled); }
    // Font.Charset, Font.Color, Font.Height, Font.Name, Font.Style, in this order.
    TClassBuilder& FontProperty() {
        auto F = [](T& C) {
            return C.Font();
        };
        Add("Font.Charset", [F](T& C, const TReadValue& V) { F(C)->SetCharset(ReadCharset(V)); });
        Add("Font.Color", [F](T& C, const TReadValue& V) { F(C)->SetColor(ReadColor(V)); });
        Add("Font.Height", [F](T& C, const TReadValue& V) { F(C)->SetHeight(ReadInteger(V)); });
        Add("Font.Name", [F](T& C, const TReadValue& V) { F(C)->SetName(ReadString(V)); });
        return Add("Font.Style", [F](T& C, const TReadValue& V) {
            F(C)->SetStyle(ReadSet<TFontStyle>(V, {{"fsBold", fsBold},
                                                   {"fsItalic", fsItalic},
                                                   {"fsUnderline", fsUnderline},
                                                   {"fsStrikeOut", fsStrikeOut}}));
        });
    }
    TClassBuilder& ParentCtl3DProperty() {
        return Boolean("ParentCtl3D", &TWinControl::SetParentCtl3D);
    }
    TClassBuilder& ParentFontProperty() { return Boolean("ParentFont", &TControl::SetParentFont); }
    TClassBuilder& ParentShowHintProperty() {
        return Boolean("ParentShowHint", &TControl::SetParentShowHint);
    }
    TClassBuilder& PopupMenuProperty() { return Reference("PopupMenu", &TControl::SetPopupMenu); }
    TClassBuilder& ShowHintProperty() { return Boolean("ShowHint", &TControl::SetShowHint); }
    TClassBuilder& TabOrderProperty() { return Integer("TabOrder", &TWinControl::SetTabOrder); }
    TClassBuilder& TabStopProperty() { return Boolean("TabStop", &TWinControl::SetTabStop); }
    TClassBuilder& VisibleProperty() { return Boolean("Visible", &TControl::SetVisible); }

    TClassBuilder& OnCanResizeProperty() { return Event("OnCanResize", &TControl::OnCanResize); }
    TClassBuilder& OnClickProperty() { return Event("OnClick", &TControl::OnClick); }
    TClassBuilder& OnConstrainedResizeProperty() {
        return Event("OnConstrainedResize", &TControl::OnConstrainedResize);
    }
    TClassBuilder& OnContextPopupProperty() {
        return Event("OnContextPopup", &TControl::OnContextPopup);
    }
    TClassBuilder& OnDblClickProperty() { return Event("OnDblClick", &TControl::OnDblClick); }
    TClassBuilder& OnDragDropProperty() { return Event("OnDragDrop", &TControl::OnDragDrop); }
    TClassBuilder& OnDragOverProperty() { return Event("OnDragOver", &TControl::OnDragOver); }
    TClassBuilder& OnEndDragProperty() { return Event("OnEndDrag", &TControl::OnEndDrag); }
    TClassBuilder& OnResizeProperty() { return Event("OnResize", &TControl::OnResize); }
    TClassBuilder& OnStartDragProperty() { return Event("OnStartDrag", &TControl::OnStartDrag); }
    // OnEnter, OnExit.
    TClassBuilder& FocusEvents() {
        return Event("OnEnter", &TWinControl::OnEnter).Event("OnExit", &TWinControl::OnExit);
    }
    // OnKeyDown, OnKeyPress, OnKeyUp.
    TClassBuilder& KeyEvents() {
        return Event("OnKeyDown", &TWinControl::OnKeyDown)
            .Event("OnKeyPress", &TWinControl::OnKeyPress)
            .Event("OnKeyUp", &TWinControl::OnKeyUp);
    }
    // OnMouseDown, OnMouseMove, OnMouseUp.
    TClassBuilder& MouseEvents() {
        return Event("OnMouseDown", &TControl::OnMouseDown)
            .Event("OnMouseMove", &TControl::OnMouseMove)
            .Event("OnMouseUp", &TControl::OnMouseUp);
    }

    // -----------------------------------------------------------------------------------------

    // An event property: the value names a handler of the root object.
    template <typename B, typename E> TClassBuilder& Event(const char* Name, E B::*Member) {
        static_assert(std::is_base_of_v<B, T>);
        FInfo->Properties.push_back(
            {Name, [Name, Member](TComponent& Instance, const TReadValue& V, TReader& Reader) {
                 BindEvent<E>(static_cast<T&>(Instance).*Member, Name, V, ReaderRoot(Reader));
             }});
        return *this;
    }

    // Root classes: a field that receives the object of the same name.
    template <typename B, typename C> TClassBuilder& Field(const char* Name, C* B::*Member) {
        FInfo->Fields[Name] = [Member](TComponent& Root, TComponent& Object) {
            auto* Typed = dynamic_cast<C*>(&Object);
            if (Typed == nullptr)
                return false;
            dynamic_cast<T&>(Root).*Member = Typed;
            return true;
        };
        return *this;
    }

    // Root classes: a handler that events name. It binds to every event whose type is the
    // std::function of the method's own signature (TNotifyEvent for (TObject*), TMouseEvent for
    // (TObject*, TMouseButton, TShiftState, int, int), ...).
    template <typename B, typename R, typename... A>
    TClassBuilder& Handler(const char* Name, R (B::*Method)(A...)) {
        static_assert(std::is_base_of_v<B, T>);
        FInfo->Handlers[Name] = [Method](TComponent& Root) -> THandler {
            T* Self = &dynamic_cast<T&>(Root);
            return std::function<R(A...)>([Self, Method](A... Args) -> R {
                return (Self->*Method)(std::forward<A>(Args)...);
            });
        };
        return *this;
    }

private:
    template <typename G> TClassBuilder& Add(const char* Name, G Apply) {
        FInfo->Properties.push_back(
            {Name, [Apply](TComponent& Instance, const TReadValue& V, TReader&) {
                 Apply(static_cast<T&>(Instance), V);
             }});
        return *this;
    }

    TClassInfo* FInfo;
};

template <typename T>
TClassBuilder<T> RegisterClass(const char* ClassName, const char* ParentName = "") {
    return TClassBuilder<T>(ClassName, ParentName);
}

// Looks a handler up in the root's class and checks that it fits the event.
void BindHandler(THandler& Out, const String& Event, const TReadValue& Value, TComponent& Root);

template <typename E>
void BindEvent(E& Target, const String& Event, const TReadValue& Value, TComponent& Root) {
    THandler Handler;
    BindHandler(Handler, Event, Value, Root);
    const E* Fitting = std::any_cast<E>(&Handler);
    if (Fitting == nullptr)
        throw EConvertError("handler '" + Value.Text + "' does not fit this event");
    Target = *Fitting;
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
    // While a property is applied: calls Resolve with the root's component named Name once the
    // whole description has been read, before any Loaded. A name that then finds none raises
    // EReadError at the line of that property.
    void AddFixup(const String& Name, std::function<void(TComponent*)> Resolve);

private:
    struct TToken;
    class TLexer;
    struct TFixup {
        String Name;
        String Property;
        int Line;
        std::function<void(TComponent*)> Resolve;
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
