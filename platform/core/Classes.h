// SPDX-License-Identifier: MIT
#pragma once

// The object model of the component library: sets, persistent objects, components with owners,
// notify events and the shift state of input events.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "platform/core/SysUtils.h"

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A small set of enumeration values, one bit each: bit N stands for the value N.
template <typename E> class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> Items) {
        for (E Item : Items)
            FBits |= Bit(Item);
    }
    static constexpr TSet FromBits(uint32_t Bits) {
        TSet S;
        S.FBits = Bits;
        return S;
    }

    constexpr bool Contains(E Item) const { return (FBits & Bit(Item)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr uint32_t Bits() const { return FBits; }

    constexpr TSet& operator<<(E Item) {
        FBits |= Bit(Item);
        return *this;
    }
    constexpr TSet& operator>>(E Item) {
        FBits &= ~Bit(Item);
        return *this;
    }
    constexpr TSet operator+(TSet Other) const { return FromBits(FBits | Other.FBits); }
    constexpr TSet operator-(TSet Other) const { return FromBits(FBits & ~Other.FBits); }
    constexpr TSet operator*(TSet Other) const { return FromBits(FBits & Other.FBits); }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr uint32_t Bit(E Item) { return uint32_t{1} << static_cast<unsigned>(Item); }
    uint32_t FBits = 0;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

// An object whose state can be copied from another of its kind.
class TPersistent : public TObject {
public:
    // Copies Source into this object. The base raises EConvertError: a class that can be
    // assigned overrides it.
    virtual void Assign(TPersistent* Source);
};

enum TComponentStateItem { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateItem>;

enum TOperation { opInsert, opRemove };

class TReader;

// A component may own others; an owner frees what it owns when it is destroyed.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const String& Name() const { return FName; }
    void SetName(const String& Value);
    TComponentState ComponentState() const { return FComponentState; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const { return FComponents.at(static_cast<size_t>(Index)); }
    // The first owned component of that name, in constant time.
    TComponent* FindComponent(const String& AName) const;

    // The form reader marks a component while it is loaded and read.
    void SetLoading(bool Value);
    void SetReading(bool Value);

    // Links this component and AComponent so that each hears of the other's destruction
    // through Notification with opRemove: a component that refers to another it does not own
    // asks for it, and lets the reference go when told.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

protected:
    // Called once all stored properties have been applied; clears csLoading.
    virtual void Loaded();
    // AComponent, linked by FreeNotification, is being destroyed (opRemove).
    virtual void Notification(TComponent* AComponent, TOperation Operation);

private:
    friend class TReader;
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    void IndexName(TComponent* AComponent);
    void UnindexName(TComponent* AComponent);

    TComponent* FOwner = nullptr;
    String FName;
    TComponentState FComponentState;
    std::vector<TComponent*> FComponents;
    // The components linked by FreeNotification; each link is held on both sides.
    std::vector<TComponent*> FFreeNotifies;
    // Owned components by name: the first of each name, and how many share it.
    struct TNamed {
        TComponent* First = nullptr;
        int Count = 0;
    };
    std::unordered_map<String, TNamed> FNames;
};
