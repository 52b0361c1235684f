// The layers as the includes show them: each folder includes only its own files and those of
// the folders below it (platform <- graphics <- controls <- app), Qt only inside the platform's
// sources, the platform's private headers only inside the platform, and no circle among the
// units (a header and its source together) of the four folders.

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

const std::vector<std::string> kLayers = {"platform", "graphics", "controls", "app"};

struct TInclude {
    std::string Path; // as written
    bool Angled;
    int Line;
};

struct TSource {
    std::string Path; // relative to the source root, with '/'
    std::vector<TInclude> Includes;
};

int LayerOf(const std::string& Path) {
    const std::string Top = Path.substr(0, Path.find('/'));
    const auto It = std::find(kLayers.begin(), kLayers.end(), Top);
    return It == kLayers.end() ? -1 : static_cast<int>(It - kLayers.begin());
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

// Every C++ file of the four layers, from the tree given at build time.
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

bool IsPlatformPrivate(const std::string& Path) {
    return Path.rfind("platform/private/", 0) == 0;
}

// What is wrong with one file's includes, as readable lines; empty when nothing is.
std::vector<std::string> RuleBreaches(const TSource& Source) {
    std::vector<std::string> Breaches;
    const int Own = LayerOf(Source.Path);
    // The platform's sources and its private headers face the toolkit.
    const bool PlatformSource =
        Own == 0 &&
        ((Source.Path.size() > 4 && Source.Path.substr(Source.Path.size() - 4) == ".cpp") ||
         IsPlatformPrivate(Source.Path));
    for (const TInclude& Include : Source.Includes) {
        const std::string Where = Source.Path + ":" + std::to_string(Include.Line) + " includes " +
                                  (Include.Angled ? "<" : "\"") + Include.Path +
                                  (Include.Angled ? ">" : "\"");
        if (IsQtHeader(Include) && !PlatformSource)
            Breaches.push_back(Where + ": Qt is for the platform's sources only");
        if (Include.Angled)
            continue;
        const int Target = LayerOf(Include.Path);
        if (Target > Own)
            Breaches.push_back(Where + ": a layer above its own");
        if (IsPlatformPrivate(Include.Path) && Own != 0)
            Breaches.push_back(Where + ": a private header of the platform");
        if (IsPlatformPrivate(Include.Path) && Own == 0 && !PlatformSource &&
            !IsPlatformPrivate(Source.Path))
            Breaches.push_back(Where + ": a public header may not expose a private one");
    }
    return Breaches;
}

// A header and its source form one unit; a private header's source sits in the folder above.
std::string UnitOf(const std::string& Path) {
    std::string Unit = Path.substr(0, Path.rfind('.'));
    if (IsPlatformPrivate(Unit))
        Unit.erase(std::string("platform/").size(), std::string("private/").size());
    return Unit;
}

// A circle among units, as "a -> b -> a", or empty when there is none.
std::string FindCircle(const std::vector<TSource>& Sources) {
    std::map<std::string, std::set<std::string>> Edges;
    std::set<std::string> Units;
    for (const TSource& S : Sources)
        Units.insert(UnitOf(S.Path));
    for (const TSource& S : Sources)
        for (const TInclude& I : S.Includes)
            if (!I.Angled && Units.count(UnitOf(I.Path)) && UnitOf(I.Path) != UnitOf(S.Path))
                Edges[UnitOf(S.Path)].insert(UnitOf(I.Path));

    enum TMark { White, Grey, Black };
    std::map<std::string, TMark> Mark;
    std::vector<std::string> Stack;
    std::string Circle;
    std::function<bool(const std::string&)> Visit = [&](const std::string& Unit) {
        Mark[Unit] = Grey;
        Stack.push_back(Unit);
        for (const std::string& Next : Edges[Unit]) {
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
        Mark[Unit] = Black;
        return false;
    };
    for (const std::string& Unit : Units)
        if (Mark[Unit] == White && Visit(Unit))
            return Circle;
    return {};
}

TEST(Layers, IncludesRunDownwardAndQtStaysInThePlatformsSources) {
    const std::vector<TSource> Sources = ReadTree(SOURCE_ROOT);
    ASSERT_GT(Sources.size(), 10u) << "the tree at " << SOURCE_ROOT << " was not found";
    for (const TSource& Source : Sources)
        for (const std::string& Breach : RuleBreaches(Source))
            ADD_FAILURE() << Breach;
}

TEST(Layers, NoCircleAmongTheUnits) {
    const std::string Circle = FindCircle(ReadTree(SOURCE_ROOT));
    EXPECT_TRUE(Circle.empty()) << "circle: " << Circle;
}

// The rules themselves, on small made-up trees, so a rule that stops seeing breaches is noticed.
TEST(Layers, TheRulesSeeEachKindOfBreach) {
    struct Case {
        TSource Source;
        size_t Breaches;
    };
    const Case Cases[] = {
        {{"platform/Host.cpp", {{"QWidget", true, 1}, {"platform/private/Host.h", false, 2}}}, 0},
        {{"platform/Forms.h", {{"QWidget", true, 1}}}, 1},
        {{"platform/private/HostWindows.h", {{"QWidget", true, 1}}}, 0},
        {{"platform/Forms.h", {{"platform/private/Host.h", false, 1}}}, 1},
        {{"platform/Forms.cpp", {{"controls/KTValEdt.h", false, 1}}}, 1},
        {{"graphics/KTUtils.cpp", {{"QPainter", true, 3}}}, 1},
        {{"controls/KTValEdt.cpp", {{"platform/private/Raster.h", false, 1}}}, 1},
        {{"controls/KTValEdt.cpp", {{"app/Unit1.h", false, 1}, {"graphics/KTUtils.h", false, 2}}},
         1},
        {{"app/Unit1.cpp", {{"controls/KTValEdt.h", false, 1}, {"vector", true, 2}}}, 0},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(RuleBreaches(C.Source).size(), C.Breaches) << C.Source.Path;

    EXPECT_EQ(FindCircle({{"platform/A.cpp", {{"platform/B.h", false, 1}}},
                          {"platform/B.cpp", {{"platform/C.h", false, 1}}},
                          {"platform/C.cpp", {{"platform/A.h", false, 1}}},
                          {"platform/A.h", {}},
                          {"platform/B.h", {}},
                          {"platform/C.h", {}}}),
              "platform/A -> platform/B -> platform/C -> platform/A");
    EXPECT_EQ(FindCircle({{"platform/Host.cpp", {{"platform/Controls.h", false, 1}}},
                          {"platform/Controls.cpp", {{"platform/private/Host.h", false, 1}}},
                          {"platform/Controls.h", {}},
                          {"platform/private/Host.h", {}}}),
              "platform/Controls -> platform/Host -> platform/Controls");
    EXPECT_EQ(FindCircle({{"platform/A.cpp", {{"platform/A.h", false, 1}}},
                          {"platform/A.h", {}},
                          {"platform/B.cpp", {{"platform/A.h", false, 1}}}}),
              "");
}

} // namespace
