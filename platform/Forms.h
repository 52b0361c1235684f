#pragma once

// The application object.

#include "platform/Classes.h"

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Starts the host toolkit (once); without a display the caller learns it from HasDisplay.
    void Initialize();
    bool Initialized() const;
    // Closes the host toolkit down; call before the program returns from main.
    void Shutdown();

    const String& Title() const { return FTitle; }
    void SetTitle(const String& Value) { FTitle = Value; }

private:
    String FTitle = "Project1";
};

extern TApplication* Application;
