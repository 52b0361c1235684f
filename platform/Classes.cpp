/*
 * Keeps a tree of owned components: one built with an owner enters that owner's list and is
 * deleted along with it. InsertComponent and RemoveComponent change the list and FOwner together,
 * so both ends of the link agree.
 */
#include "platform/Classes.h"

#include <algorithm>

void TPersistent::Assign(TPersistent* /*Source*/) {
    throw EConvertError("Cannot assign to this object");
}

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner != nullptr)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    FComponentState << csDestroying;
    // Free owned components, last created first; each removes itself from the list.
    while (!FComponents.empty())
        delete FComponents.back();
    if (FOwner != nullptr)
        FOwner->RemoveComponent(this);
}

// Looks only at components owned directly, not at what those own in turn. The earliest in the list
// wins on a duplicate name, and null means there is none.
TComponent* TComponent::FindComponent(const String& AName) const {
    for (TComponent* C : FComponents)
        if (C->FName == AName)
            return C;
    return nullptr;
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

void TComponent::InsertComponent(TComponent* AComponent) {
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    FComponents.erase(std::remove(FComponents.begin(), FComponents.end(), AComponent),
                      FComponents.end());
    AComponent->FOwner = nullptr;
}
