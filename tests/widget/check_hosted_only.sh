#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A library that hosts the control in another program's windows (the widget library, the QML
# module's plugin) holds what a hosted control needs, and none of what only a program of the
# platform's own needs: the form reader and the registration of classes for it, the command
# line, the start-up and event loop, message boxes, the native windows the platform makes for its
# own forms, and the placing of a form's aligned and anchored children (a hosted control has
# none). Each of those lives in archive members of its own, which nothing a hosted control
# reaches refers to; a reference back pulls one in, and this check names what came with it.
#
#   check_hosted_only.sh LIBRARY
#
# It reads the library's symbol table (nm), which our builds do not strip.
set -euo pipefail
library=$1

symbols=$(nm -a -C --defined-only "$library")

# Without the control's own symbols and source nothing below could be found either.
for needed in 'TSliderEdit::' ' a KTValEdt.cpp'; do
    if ! grep -qF -- "$needed" <<<"$symbols"; then
        echo "$library: no symbol names '$needed'; is its symbol table stripped?"
        exit 1
    fi
done

# What only a program needs: the part, then the sources (as their file symbols name them) and
# the symbols that belong to it.
parts=(
    'the form reader|FormReader.cpp|TReader::|RegisterClassInfo(|TClassBuilder<|ReadComponent'
    'the classes registered for reading forms|KTValEdtStream.cpp|RegisterForms()|RegisterStdCtrls()|RegisterKTValEdt()'
    'the forms|Forms.cpp|TForm::'
    "the program's command line|ReadCommandLine(|TApplication::Usage|HostOptions()|HostFindOption("
    "the program's start-up and event loop|HostApplicationStart.cpp|TApplication::Initialize(|TApplication::InitializeOffscreen(|TApplication::Run(|TApplication::Shutdown(|HostStart(|HostShutdown(|HostRun(|HostRoundedScaleFactors("
    'the start-up messages held back|HoldMessage(|THeldMessage'
    'the handling of termination signals|OnTerminationSignal(|CloseOnTerminationSignals('
    "the program's icon|HostIcon.cpp|HostSetApplicationIcon(|HostIconFromFile(|TFirstFrameWatch"
    'message boxes|Dialogs.cpp|HostMessageBox(|ShowMessage(|TApplication::ShowException(|TApplication::DialogParent('
    "the placing of aligned and anchored children|ControlsAlign.cpp|TWinControl::PlaceChildren(|AnchoredBounds(|TControl::SetAlign(|TControl::SetAnchors("
    "the native windows of the platform's own forms|HostWindowsNative.cpp|StdCtrls.cpp|HostUseNativeWindows(|TLinkedWidget<|TTopLevelWindow|TLabelWindow|TCheckBoxWindow|TContainerWindow|TSelfDrawnWindow|TDestroyWatch"
)

found=0
for part in "${parts[@]}"; do
    IFS='|' read -r -a fields <<<"$part"
    for name in "${fields[@]:1}"; do
        if [[ $name == *.cpp ]]; then
            # A source's file symbol: "0000000000000000 a Name.cpp".
            hits=$(grep -E -- " a ${name//./\\.}\$" <<<"$symbols" || true)
        else
            hits=$(grep -F -- "$name" <<<"$symbols" || true)
        fi
        if [ -n "$hits" ]; then
            echo "$library holds ${fields[0]} ($name):"
            head -n 3 <<<"$hits" | sed 's/^[0-9a-f]* /    /'
            found=1
        fi
    done
done
if ((found)); then
    echo "a hosted control needs none of these: see the archive members the link map names for them"
    exit 1
fi
echo "$library holds nothing of what only a program needs"
