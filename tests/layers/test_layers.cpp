// SPDX-License-Identifier: MIT
// The layers as the includes show them.
//
// Each folder includes only its own files and those of the folders below it (platform <- graphics
// <- controls <- app and editor, side by side; editor and the native look (style) <- widget and
// quick, side by side; nothing includes the program). Inside platform/ the same holds for its four
// sub-layers (core <- drawing <- host <- components), and every source file sits in one of them.
// Qt is seen only by the sub-layers that face the toolkit (drawing and host sources, and the
// guarded private/ headers), by the editor (Qt's core and GUI modules only, neither Qt Widgets nor
// Qt Quick), by the native look (Qt only, none of the project's layers), by the widget library
// and by the QML module; a private/ header is included only from inside the platform, the host's
// embedding door only by the editor, and no circle runs among the units (a header and its sources
// together) nor among the sub-layer folders.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLayers = {"platform", "graphics", "controls", "editor",
                                          "style",    "app",      "widget",   "quick"};
// Each layer's height: a layer includes only those lower than itself, besides its own files. The
// native look and the program stand beside the editor, and no layer includes the program.
const std::vector<int> kHeights = {0, 1, 2, 3, 3, 3, 4, 4};
// The platform's header that names toolkit types, for the editor.
const std::string kEmbedding = "platform/host/HostEmbedding.h";
const std::vector<std::string> kSubLayers = {"core", "drawing", "host", "components"};
// The sub-layers whose sources may include Qt's headers.
const std::set<std::string> kToolkitSubLayers = {"drawing", "host"};

struct TInclude {
    std::string Path; // as written
    bool Angled;
    int Line;
};

struct TSource {
    std::string Path; // relative to the source root, with '/'
    std::vector<TInclude> Includes;
};

// Where a file sits: its layer and, inside the platform, its sub-layer (-1 where there is none).
struct TPlace {
    int Layer = -1;
    int SubLayer = -1;
};

std::vector<std::string> Split(const std::string& Path) {
    std::vector<std::string> Parts;
    for (size_t Start = 0; Start <= Path.size();) {
        const size_t Slash = std::min(Path.find('/', Start), Path.size());
        Parts.push_back(Path.substr(Start, Slash - Start));
        Start = Slash + 1;
    }
    return Parts;
}

TPlace PlaceOf(const std::string& Path) {
    const std::vector<std::string> Parts = Split(Path);
    TPlace Place;
    const auto Layer = std::find(kLayers.begin(), kLayers.end(), Parts[0]);
    if (Layer == kLayers.end())
        return Place;
    Place.Layer = static_cast<int>(Layer - kLayers.begin());
    if (Place.Layer == 0 && Parts.size() > 2) {
        const auto Sub = std::find(kSubLayers.begin(), kSubLayers.end(), Parts[1]);
        if (Sub != kSubLayers.end())
            Place.SubLayer = static_cast<int>(Sub - kSubLayers.begin());
    }
    return Place;
}

bool EndsWith(const std::string& Text, const std::string& Tail) {
    return Text.size() >= Tail.size() &&
           Text.compare(Text.size() - Tail.size(), Tail.size(), Tail) == 0;
}

// platform/<sub-layer>/private/...
bool IsPlatformPrivate(const std::string& Path) {
    const std::vector<std::string> Parts = Split(Path);
    return Parts.size() > 3 && Parts[0] == "platform" && Parts[2] == "private";
}

// The include directives of a file: '#', optional blanks, "include", then <...> or "...".
std::vector<TInclude> ReadIncludes(const fs::path& File) {
    std::vector<TInclude> Result;
    std::ifstream In(File);
    std::string Line;
    int Number = 0;
    while (std::getline(In, Line)) {
        ++Number;
        size_t I = Line.find_first_not_of(" \t");
        if (I == std::string::npos || Line[I] != '#')
            continue;
        I = Line.find_first_not_of(" \t", I + 1);
        if (I == std::string::npos || Line.compare(I, 7, "include") != 0)
            continue;
        I = Line.find_first_not_of(" \t", I + 7);
        if (I == std::string::npos || (Line[I] != '<' && Line[I] != '"'))
            continue;
        const char Close = Line[I] == '<' ? '>' : '"';
        const size_t End = Line.find(Close, I + 1);
        if (End != std::string::npos)
            Result.push_back({Line.substr(I + 1, End - I - 1), Close == '>', Number});
    }
    return Result;
}

// Every C++ file of the layers, from the tree given at build time.
std::vector<TSource> ReadTree(const fs::path& Root) {
    std::vector<TSource> Sources;
    for (const std::string& Layer : kLayers) {
        if (!fs::exists(Root / Layer))
            continue;
        for (const auto& Entry : fs::recursive_directory_iterator(Root / Layer)) {
            const std::string Ext = Entry.path().extension().string();
            if (!Entry.is_regular_file() || (Ext != ".h" && Ext != ".cpp"))
                continue;
            Sources.push_back(
                {fs::relative(Entry.path(), Root).generic_string(), ReadIncludes(Entry.path())});
        }
    }
    std::sort(Sources.begin(), Sources.end(),
              [](const TSource& A, const TSource& B) { return A.Path < B.Path; });
    return Sources;
}

bool IsQtHeader(const TInclude& Include) {
    return Include.Angled && !Include.Path.empty() && Include.Path[0] == 'Q';
}

// A header of Qt's widgets, Qt Quick or the QML engine, as the build's include folders of those
// modules (':' between them) hold it, or named with its module.
bool IsUiToolkitHeader(const TInclude& Include) {
    if (!IsQtHeader(Include))
        return false;
    for (const char* Module : {"QtWidgets/", "QtQuick/", "QtQml/"})
        if (Include.Path.rfind(Module, 0) == 0)
            return true;
    std::string Dirs = SLIDER_UI_TOOLKIT_HEADER_DIRS;
    for (size_t Start = 0; Start < Dirs.size();) {
        const size_t End = std::min(Dirs.find(':', Start), Dirs.size());
        if (End > Start && fs::exists(fs::path(Dirs.substr(Start, End - Start)) / Include.Path))
            return true;
        Start = End + 1;
    }
    return false;
}

// What is wrong with one file's includes, and with its place, as readable lines; empty when
// nothing is.
std::vector<std::string> RuleBreaches(const TSource& Source) {
    std::vector<std::string> Breaches;
    const TPlace Own = PlaceOf(Source.Path);
    if (Own.Layer == 0 && Own.SubLayer < 0)
        Breaches.push_back(Source.Path + ": a platform file outside the sub-layers");
    const std::string SubLayer = Own.SubLayer >= 0 ? kSubLayers[Own.SubLayer] : "";
    const bool Private = IsPlatformPrivate(Source.Path);
    const bool Widget = Own.Layer >= 0 && kLayers[Own.Layer] == "widget";
    const bool Quick = Own.Layer >= 0 && kLayers[Own.Layer] == "quick";
    const bool Editor = Own.Layer >= 0 && kLayers[Own.Layer] == "editor";
    const bool Style = Own.Layer >= 0 && kLayers[Own.Layer] == "style";
    const bool FacesToolkit = Widget || Quick || Editor || Style || Private ||
                              (kToolkitSubLayers.count(SubLayer) && EndsWith(Source.Path, ".cpp"));
    for (const TInclude& Include : Source.Includes) {
        const std::string Where = Source.Path + ":" + std::to_string(Include.Line) + " includes " +
                                  (Include.Angled ? "<" : "\"") + Include.Path +
                                  (Include.Angled ? ">" : "\"");
        if (IsQtHeader(Include) && !FacesToolkit)
            Breaches.push_back(Where + ": Qt is for the drawing and host sources only");
        else if (Editor && IsUiToolkitHeader(Include))
            Breaches.push_back(Where + ": the editor speaks Qt's core and GUI modules only");
        if (Include.Angled)
            continue;
        const TPlace Target = PlaceOf(Include.Path);
        if (Style && Target.Layer >= 0 && Target.Layer != Own.Layer)
            Breaches.push_back(Where + ": the native look speaks Qt only");
        else if (Target.Layer >= 0 && Target.Layer != Own.Layer &&
                 kHeights[Target.Layer] >= kHeights[Own.Layer])
            Breaches.push_back(Where + ": a layer above its own or beside it");
        else if (Target.Layer >= 0 && Target.Layer != Own.Layer && kLayers[Target.Layer] == "app")
            Breaches.push_back(Where + ": the program is no layer's to include");
        else if (Target.Layer == 0 && Own.Layer == 0 && Target.SubLayer > Own.SubLayer)
            Breaches.push_back(Where + ": a sub-layer above its own");
        if (Include.Path == kEmbedding && Own.Layer != 0 && !Editor)
            Breaches.push_back(Where + ": the embedding door is the editor's");
        if (IsPlatformPrivate(Include.Path) && Own.Layer != 0)
            Breaches.push_back(Where + ": a private header of the platform");
        else if (IsPlatformPrivate(Include.Path) && EndsWith(Source.Path, ".h") && !Private)
            Breaches.push_back(Where + ": a public header may not expose a private one");
    }
    return Breaches;
}

// A file's path without its extension; a private header's is taken to the folder above, where
// its source sits.
std::string StemOf(const std::string& Path) {
    std::string Stem = Path.substr(0, Path.rfind('.'));
    const size_t Private = Stem.find("/private/");
    if (IsPlatformPrivate(Stem) && Private != std::string::npos)
        Stem.erase(Private, std::string("/private").size());
    return Stem;
}

using TNodeOf = std::function<std::string(const std::string&)>;

// The unit of a file among Sources. A header and its sources form one unit: Name.cpp beside
// Name.h, and the sources that split the unit by concern, NamePart.cpp, whose part begins with
// a capital letter (the longest such Name wins). A private header belongs to the unit of the
// same name in the folder above.
TNodeOf UnitsOf(const std::vector<TSource>& Sources) {
    std::set<std::string> Headers;
    for (const TSource& S : Sources)
        if (EndsWith(S.Path, ".h"))
            Headers.insert(StemOf(S.Path));
    return [Headers](const std::string& Path) {
        const std::string Stem = StemOf(Path);
        std::string Unit = Stem;
        size_t Longest = 0;
        for (const std::string& Header : Headers)
            if (Stem.size() > Header.size() && Header.size() > Longest &&
                Stem.compare(0, Header.size(), Header) == 0 && Stem[Header.size()] >= 'A' &&
                Stem[Header.size()] <= 'Z') {
                Unit = Header;
                Longest = Header.size();
            }
        return Headers.count(Stem) ? Stem : Unit;
    };
}

// The folder a unit belongs to: its layer, or its sub-layer inside the platform.
std::string FolderOf(const std::string& Path) {
    const TPlace Place = PlaceOf(Path);
    if (Place.Layer == 0 && Place.SubLayer >= 0)
        return "platform/" + kSubLayers[Place.SubLayer];
    return Split(Path)[0];
}

using TGraph = std::map<std::string, std::set<std::string>>;

// The arrows between the units of the sources, or between their folders.
TGraph IncludeGraph(const std::vector<TSource>& Sources, const TNodeOf& NodeOf) {
    const TNodeOf UnitOf = UnitsOf(Sources);
    std::set<std::string> Units;
    for (const TSource& S : Sources)
        Units.insert(UnitOf(S.Path));
    TGraph Edges;
    for (const TSource& S : Sources)
        for (const TInclude& I : S.Includes)
            if (!I.Angled && Units.count(UnitOf(I.Path)) && NodeOf(I.Path) != NodeOf(S.Path))
                Edges[NodeOf(S.Path)].insert(NodeOf(I.Path));
    return Edges;
}

// A circle in the graph, as "a -> b -> a", or empty when there is none.
std::string FindCircle(TGraph Edges) {
    std::set<std::string> Nodes;
    for (const auto& [From, To] : Edges) {
        Nodes.insert(From);
        Nodes.insert(To.begin(), To.end());
    }
    enum TMark { White, Grey, Black };
    std::map<std::string, TMark> Mark;
    std::vector<std::string> Stack;
    std::string Circle;
    std::function<bool(const std::string&)> Visit = [&](const std::string& Node) {
        Mark[Node] = Grey;
        Stack.push_back(Node);
        for (const std::string& Next : Edges[Node]) {
            if (Mark[Next] == Grey) {
                const auto From = std::find(Stack.begin(), Stack.end(), Next);
                for (auto It = From; It != Stack.end(); ++It)
                    Circle += *It + " -> ";
                Circle += Next;
                return true;
            }
            if (Mark[Next] == White && Visit(Next))
                return true;
        }
        Stack.pop_back();
        Mark[Node] = Black;
        return false;
    };
    for (const std::string& Node : Nodes)
        if (Mark[Node] == White && Visit(Node))
            return Circle;
    return {};
}

std::string UnitCircle(const std::vector<TSource>& Sources) {
    return FindCircle(IncludeGraph(Sources, UnitsOf(Sources)));
}

std::string FolderCircle(const std::vector<TSource>& Sources) {
    return FindCircle(IncludeGraph(Sources, FolderOf));
}

TEST(Layers, IncludesRunDownwardAndQtStaysInTheToolkitSubLayers) {
    const std::vector<TSource> Sources = ReadTree(SOURCE_ROOT);
    ASSERT_GT(Sources.size(), 10u) << "the tree at " << SOURCE_ROOT << " was not found";
    for (const TSource& Source : Sources)
        for (const std::string& Breach : RuleBreaches(Source))
            ADD_FAILURE() << Breach;
}

TEST(Layers, NoCircleAmongTheUnitsNorAmongTheSubLayers) {
    const std::vector<TSource> Sources = ReadTree(SOURCE_ROOT);
    EXPECT_EQ(UnitCircle(Sources), "");
    EXPECT_EQ(FolderCircle(Sources), "");
}

// The rules themselves, on small made-up trees, so a rule that stops seeing breaches is noticed.
// A unit a reader can hold in mind: no source of the library, the drawing routines or the
// control runs past 900 lines.
TEST(Layers, NoSourceOfTheLowerLayersIsLongerThan900Lines) {
    for (const char* Folder : {"platform", "graphics", "controls"})
        for (const auto& Entry : fs::recursive_directory_iterator(fs::path(SOURCE_ROOT) / Folder)) {
            if (!Entry.is_regular_file())
                continue;
            std::ifstream In(Entry.path());
            int Lines = 0;
            for (std::string Line; std::getline(In, Line);)
                ++Lines;
            EXPECT_LE(Lines, 900) << Entry.path().generic_string();
        }
}

TEST(Layers, TheRulesSeeEachKindOfBreach) {
    struct Case {
        TSource Source;
        size_t Breaches;
    };
    const Case Cases[] = {
        // Qt: drawing and host sources and private headers only.
        {{"platform/host/HostWindows.cpp",
          {{"QWidget", true, 1}, {"platform/host/private/HostWindows.h", false, 2}}},
         0},
        {{"platform/drawing/Text.cpp", {{"QFont", true, 1}}}, 0},
        {{"platform/host/private/HostWindows.h", {{"QWidget", true, 1}}}, 0},
        {{"platform/components/Forms.cpp", {{"QWidget", true, 1}}}, 1},
        {{"platform/core/SysUtils.cpp", {{"QString", true, 1}}}, 1},
        {{"platform/drawing/Canvas.h", {{"QImage", true, 1}}}, 1},
        {{"graphics/KTUtils.cpp", {{"QPainter", true, 3}}}, 1},
        // Sub-layers: downward and sideways only.
        {{"platform/components/Controls.cpp",
          {{"platform/host/private/HostWindows.h", false, 1},
           {"platform/drawing/Canvas.h", false, 2},
           {"platform/core/Types.h", false, 3},
           {"platform/components/Forms.h", false, 4}}},
         0},
        {{"platform/core/Classes.cpp", {{"platform/drawing/Graphics.h", false, 1}}}, 1},
        {{"platform/drawing/Canvas.cpp", {{"platform/host/private/HostWindows.h", false, 1}}}, 1},
        {{"platform/host/HostWindows.cpp", {{"platform/components/Controls.h", false, 1}}}, 1},
        // Every platform file in a sub-layer.
        {{"platform/Loose.cpp", {}}, 1},
        {{"platform/private/Loose.h", {}}, 1},
        // Private headers stay inside the platform, behind its public headers.
        {{"platform/components/Forms.h", {{"platform/host/private/HostWindows.h", false, 1}}}, 1},
        {{"controls/KTValEdt.cpp", {{"platform/drawing/private/Raster.h", false, 1}}}, 1},
        // Layers.
        {{"platform/components/Forms.cpp", {{"controls/KTValEdt.h", false, 1}}}, 1},
        {{"controls/KTValEdt.cpp", {{"app/Unit1.h", false, 1}, {"graphics/KTUtils.h", false, 2}}},
         1},
        {{"app/Unit1.cpp", {{"controls/KTValEdt.h", false, 1}, {"vector", true, 2}}}, 0},
        // The widget library: Qt and the editor, but neither the embedding door, nor anything
        // private, nor anything of the program beside it.
        {{"widget/SliderEditWidget.cpp",
          {{"QWidget", true, 1},
           {"controls/KTValEdt.h", false, 2},
           {"editor/SliderEditor.h", false, 3}}},
         0},
        {{"widget/SliderEditWidget.cpp", {{"platform/host/private/HostWindows.h", false, 1}}}, 1},
        {{"widget/SliderEditWidget.cpp", {{"platform/host/HostEmbedding.h", false, 1}}}, 1},
        {{"widget/SliderEditWidget.cpp", {{"app/Unit1.h", false, 1}}}, 1},
        {{"app/Unit1.cpp", {{"widget/SliderEdit/SliderEditWidget.h", false, 1}}}, 1},
        {{"app/Unit1.cpp", {{"platform/host/HostEmbedding.h", false, 1}}}, 1},
        {{"controls/KTValEdt.cpp", {{"platform/host/HostEmbedding.h", false, 1}}}, 1},
        // The QML module: Qt Quick and the editor, apart from the widget library.
        {{"quick/SliderEditItem.cpp",
          {{"QQuickPaintedItem", true, 1}, {"editor/SliderEditor.h", false, 2}}},
         0},
        {{"quick/SliderEditItem.cpp", {{"platform/host/HostEmbedding.h", false, 1}}}, 1},
        {{"quick/SliderEditItem.cpp", {{"widget/SliderEdit/SliderEditWidget.h", false, 1}}}, 1},
        {{"quick/SliderEditItem.cpp", {{"platform/host/private/HostEvents.h", false, 1}}}, 1},
        {{"controls/KTValEdt.cpp", {{"QQuickItem", true, 1}}}, 1},
        // The editor: Qt's core and GUI modules, the control below it and the embedding door;
        // neither Qt's widgets nor Qt Quick, nor the bindings above it, nor the program beside
        // it.
        {{"editor/SliderEditor.cpp",
          {{"QObject", true, 1},
           {"QImage", true, 2},
           {"controls/KTValEdt.h", false, 3},
           {"platform/core/Types.h", false, 4},
           {"platform/host/HostEmbedding.h", false, 5}}},
         0},
        {{"editor/SliderEditor.cpp", {{"QWidget", true, 1}}}, 1},
        {{"editor/SliderEditor.cpp", {{"QtWidgets/QLineEdit", true, 1}}}, 1},
        {{"editor/SliderEditor.cpp", {{"QQuickItem", true, 1}}}, 1},
        {{"editor/SliderEditor.cpp", {{"QQmlEngine", true, 1}}}, 1},
        {{"controls/KTValEdt.cpp", {{"editor/SliderEditor.h", false, 1}}}, 1},
        {{"app/Unit1.cpp", {{"editor/SliderEditor.h", false, 1}}}, 1},
        {{"editor/SliderEditor.cpp", {{"widget/SliderEdit/SliderEditWidget.h", false, 1}}}, 1},
        {{"editor/SliderEditor.cpp", {{"app/Unit1.h", false, 1}}}, 1},
        {{"editor/SliderEditor.cpp", {{"platform/host/private/HostWindows.h", false, 1}}}, 1},
        // The native look: Qt, its widgets included, and its own files; nothing of the project's
        // layers. The bindings may use it; the editor, the program and the layers below may not.
        {{"style/NativeLook.cpp",
          {{"QStyle", true, 1}, {"QtWidgets/QSlider", true, 2}, {"style/NativeLook.h", false, 3}}},
         0},
        {{"style/NativeLook.cpp", {{"platform/core/Types.h", false, 1}}}, 1},
        {{"style/NativeLook.cpp", {{"graphics/KTUtils.h", false, 1}}}, 1},
        {{"style/NativeLook.cpp", {{"controls/KTValEdt.h", false, 1}}}, 1},
        {{"style/NativeLook.cpp", {{"editor/SliderEditor.h", false, 1}}}, 1},
        {{"style/NativeLook.cpp", {{"platform/host/HostEmbedding.h", false, 1}}}, 2},
        {{"style/NativeLook.cpp", {{"widget/SliderEdit/SliderEditWidget.h", false, 1}}}, 1},
        {{"widget/SliderEditWidget.cpp", {{"style/NativeLook.h", false, 1}}}, 0},
        {{"quick/SliderEditItem.cpp", {{"style/NativeLook.h", false, 1}}}, 0},
        {{"editor/SliderEditor.cpp", {{"style/NativeLook.h", false, 1}}}, 1},
        {{"app/Unit1.cpp", {{"style/NativeLook.h", false, 1}}}, 1},
        {{"controls/KTValEdt.cpp", {{"style/NativeLook.h", false, 1}}}, 1},
        {{"platform/host/HostWindows.cpp", {{"style/NativeLook.h", false, 1}}}, 1},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(RuleBreaches(C.Source).size(), C.Breaches) << C.Source.Path;
}

TEST(Layers, CirclesAreFoundAmongUnitsAndAmongFolders) {
    EXPECT_EQ(UnitCircle({{"platform/core/A.cpp", {{"platform/core/B.h", false, 1}}},
                          {"platform/core/B.cpp", {{"platform/core/C.h", false, 1}}},
                          {"platform/core/C.cpp", {{"platform/core/A.h", false, 1}}},
                          {"platform/core/A.h", {}},
                          {"platform/core/B.h", {}},
                          {"platform/core/C.h", {}}}),
              "platform/core/A -> platform/core/B -> platform/core/C -> platform/core/A");
    // A private header belongs to the unit of its source.
    EXPECT_EQ(
        UnitCircle(
            {{"platform/host/Host.cpp", {{"platform/components/Controls.h", false, 1}}},
             {"platform/components/Controls.cpp", {{"platform/host/private/Host.h", false, 1}}},
             {"platform/components/Controls.h", {}},
             {"platform/host/private/Host.h", {}}}),
        "platform/components/Controls -> platform/host/Host -> platform/components/Controls");
    EXPECT_EQ(UnitCircle({{"platform/core/A.cpp", {{"platform/core/A.h", false, 1}}},
                          {"platform/core/A.h", {}},
                          {"platform/core/B.cpp", {{"platform/core/A.h", false, 1}}}}),
              "");
    // A unit's sources split by concern belong to it: a circle through one of them is the
    // unit's. A name that only begins like a header's is a unit of its own.
    EXPECT_EQ(
        UnitCircle(
            {{"platform/components/Controls.h", {}},
             {"platform/components/ControlsInput.cpp", {{"platform/components/Forms.h", false, 1}}},
             {"platform/components/Forms.h", {{"platform/components/Controls.h", false, 1}}}}),
        "platform/components/Controls -> platform/components/Forms -> "
        "platform/components/Controls");
    EXPECT_EQ(UnitCircle({{"platform/core/Types.h", {}},
                          {"platform/core/Typesetting.cpp", {{"platform/core/Forms.h", false, 1}}},
                          {"platform/core/Forms.h", {{"platform/core/Types.h", false, 1}}}}),
              "");

    // Folders: no unit circle, but drawing and host lean on each other.
    const std::vector<TSource> Leaning = {
        {"platform/drawing/A.cpp", {{"platform/host/private/B.h", false, 1}}},
        {"platform/drawing/A.h", {}},
        {"platform/host/private/B.h", {}},
        {"platform/host/C.cpp", {{"platform/drawing/A.h", false, 1}}},
        {"platform/host/private/C.h", {}}};
    EXPECT_EQ(UnitCircle(Leaning), "");
    EXPECT_EQ(FolderCircle(Leaning), "platform/drawing -> platform/host -> platform/drawing");
}

} // namespace
