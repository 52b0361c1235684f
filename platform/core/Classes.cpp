// SPDX-License-Identifier: MIT
#include "platform/core/Classes.h"

#include <algorithm>

// Keeps the tree of components: an owner holds a list of what it owns and an index by name that
// gives the first holder and how many share the name. Joining or leaving an owner updates both,
// and renaming updates the index. Destruction first tells the linked components, then frees the
// owned ones and last leaves the owner. Links made by FreeNotification sit on both sides, so
// making or dropping one changes two lists. Assign only throws here, which leaves copying to
// classes that override it.
void TPersistent::Assign(TPersistent* /*Source*/) {
    throw EConvertError("Cannot assign to this object");
}

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner != nullptr)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    FComponentState << csDestroying;
    // Those that refer to this component let it go before it goes.
    while (!FFreeNotifies.empty()) {
        // Both halves of the link go before the call, so neither list keeps a pointer to a dying
        // component, and Notification may change the links, since the loop reads the list afresh.
        // Derived destructors have already run, so the receiver may compare the pointer but not
        // use it as its derived class.
        TComponent* Other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        std::erase(Other->FFreeNotifies, this);
        Other->Notification(this, opRemove);
    }
    // Free owned components, last created first; each removes itself from the list.
    FNames.clear();
    // Each delete shortens the list through RemoveComponent, which is what ends the loop;
    // csDestroying makes it leave the cleared index alone.
    while (!FComponents.empty())
        delete FComponents.back();
    if (FOwner != nullptr)
        FOwner->RemoveComponent(this);
}

void TComponent::SetName(const String& Value) {
    if (FName == Value)
        return;
    // The old name leaves the index while FName still holds it, because UnindexName looks it up
    // there.
    if (FOwner != nullptr)
        FOwner->UnindexName(this);
    FName = Value;
    if (FOwner != nullptr)
        FOwner->IndexName(this);
}

TComponent* TComponent::FindComponent(const String& AName) const {
    const auto It = FNames.find(AName);
    return It == FNames.end() ? nullptr : It->second.First;
}

void TComponent::SetLoading(bool Value) {
    if (Value)
        FComponentState << csLoading;
    else
        FComponentState >> csLoading;
}

void TComponent::SetReading(bool Value) {
    if (Value)
        FComponentState << csReading;
    else
        FComponentState >> csReading;
}

void TComponent::Loaded() {
    FComponentState >> csLoading;
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (AComponent == nullptr || AComponent == this ||
        std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) != FFreeNotifies.end())
        return;
    FFreeNotifies.push_back(AComponent);
    AComponent->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (AComponent == nullptr)
        return;
    std::erase(FFreeNotifies, AComponent);
    std::erase(AComponent->FFreeNotifies, this);
}

void TComponent::Notification(TComponent* /*AComponent*/, TOperation /*Operation*/) {}

void TComponent::InsertComponent(TComponent* AComponent) {
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    IndexName(AComponent);
}

// Owners free their components last first, so the search starts at the end.
void TComponent::RemoveComponent(TComponent* AComponent) {
    // The base() of a reverse iterator lies one element further on, hence the std::next before
    // erasing.
    const auto It = std::find(FComponents.rbegin(), FComponents.rend(), AComponent);
    if (It != FComponents.rend())
        FComponents.erase(std::next(It).base());
    if (!FComponentState.Contains(csDestroying))
        UnindexName(AComponent);
    AComponent->FOwner = nullptr;
}

void TComponent::IndexName(TComponent* AComponent) {
    if (AComponent->FName.empty() || FComponentState.Contains(csDestroying))
        return;
    TNamed& Named = FNames[AComponent->FName];
    if (Named.Count++ == 0)
        Named.First = AComponent;
}

// When the name was shared, the first remaining component of that name takes its place.
void TComponent::UnindexName(TComponent* AComponent) {
    const String& Name = AComponent->FName;
    const auto It = FNames.find(Name);
    if (Name.empty() || It == FNames.end())
        return;
    TNamed& Named = It->second;
    if (--Named.Count == 0) {
        FNames.erase(It);
        return;
    }
    if (Named.First != AComponent)
        return;
    // SetName calls this while AComponent is still listed under its old name, so it has to be
    // skipped.
    for (TComponent* C : FComponents)
        if (C != AComponent && C->FName == Name) {
            Named.First = C;
            break;
        }
}
