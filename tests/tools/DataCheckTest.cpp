// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The generated default data set, checked by the data checker through the game's own loaders, and the
// checker itself shown to catch broken data; the generator shown to give the same bytes twice.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kBuild = SERAVIN_BINARY_DIR;
const std::string kDatagen = SERAVIN_DATA_BINARY_DIR "/tools/datagen/datagen";
const std::string kDatacheck = kBuild + "/tools/datacheck/datacheck";
// The generated files before packing. Tests copy this folder and change the copy, because other
// tests and the build read the original.
const std::string kStage = kBuild + "/datagen-stage";

// The status keeps its -1 when the command could not be started or did not exit normally, so it
// cannot pass for the 0 or 1 the tests expect.
struct ProcessResult {
    int status = -1;
    std::string output;
};

// Runs the command through the shell and collects stdout and stderr together in one string. Leak
// detection is switched off for the child, so a leak report cannot replace the exit status under
// test.
ProcessResult Execute(const std::string& command) {
    ProcessResult run;
    FILE* pipe = popen(("ASAN_OPTIONS=detect_leaks=0 " + command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    // The pipe is read to its end before pclose. Closing it earlier could stop a tool that is
    // still writing, and its real exit status would be lost.
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A file that is missing or cannot be opened reads as an empty string, with no error. Callers
// notice it through a failing Replace or a size check.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is flushed and closed when the function returns, so a tool started next finds the
// whole text.
void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Changes the first occurrence only and returns false, with the text untouched, when there is
// none. The tests assert the result: if the generated text changes its wording, the test stops
// here instead of checking data that never got its fault.
bool Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

class DataCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kStage + "/global.xml") || !fs::exists(kBuild + "/game/data/data.pk"))
            GTEST_SKIP() << "no generated data set (build the gamedata target)";
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folders. A leftover folder of the same name is removed first.
        temporary = fs::temp_directory_path() / ("seravin-datacheck-" + std::to_string(getpid()));
        fs::remove_all(temporary);
        fs::create_directories(temporary);
    }
    void TearDown() override {
        // The path is still empty when SetUp skipped the test, and then there is nothing to
        // remove.
        if (!temporary.empty()) fs::remove_all(temporary);
    }
    fs::path temporary;
};

}  // namespace

TEST_F(DataCheckTest, GeneratedDataHasNoProblem) {
    const ProcessResult run = Execute(kDatacheck + " " + kBuild + "/game");
    EXPECT_EQ(run.status, 0) << run.output;
    // The program name in front of the number matters: "0 problems" alone would also be found in
    // "10 problems".
    EXPECT_NE(run.output.find("datacheck: 0 problems"), std::string::npos) << run.output;
}

// The voices stay English, but each language's pack carries its own cut-scene subtitles.
TEST_F(DataCheckTest, EveryLanguageCarriesItsTranslatedSubtitles) {
    const fs::path texts = SERAVIN_SOURCE_DIR "/tools/datagen/texts";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(texts)) {
        const std::string stem = entry.path().stem().string();
        if (stem.rfind("subtitles-", 0) != 0 || entry.path().extension() != ".tsv") continue;
        const std::string pack = ReadAll(kStage + "/data/lang-" + stem.substr(10) + ".xml");
        ASSERT_FALSE(pack.empty()) << stem << ": no language pack";
        std::istringstream table(ReadAll(entry.path()));
        for (std::string line; std::getline(table, line);) {
            const size_t tab = line.find('\t');
            if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
            const std::string element =
                "<text code=\"" + line.substr(0, tab) + "\">" + line.substr(tab + 1) + "</text>";
            EXPECT_NE(pack.find(element), std::string::npos) << stem << ": " << element;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no translated subtitles";
}

TEST_F(DataCheckTest, ReportsBrokenData) {
    // A copy of the generated files with one fault of each kind, packed the way the build packs.
    const fs::path stage = temporary / "stage", game = temporary / "game";
    fs::copy(kStage, stage, fs::copy_options::recursive);
    std::string global = ReadAll(stage / "global.xml");
    ASSERT_TRUE(Replace(global, "<lvlelement name=\"btnquit\">", "<lvlelement name=\"btnleave\">"));
    ASSERT_TRUE(
        Replace(global, "<element type=\"image\" name=\"moneyico\">", "<element type=\"image\" name=\"coinicon\">"));
    ASSERT_TRUE(Replace(global, "<hoverelement>slot02</hoverelement>", "<hoverelement>slot99</hoverelement>"));
    ASSERT_TRUE(Replace(global, "<filename>data/gfx/gui.png</filename>", "<filename>data/gfx/nothing.png</filename>"));
    // btnok of the message box gets a behavior the game adds itself; the options' bar loses its shape.
    ASSERT_TRUE(Replace(global,
        "<lvlelement name=\"btncancel\"><pos x=\"69\" "
        "y=\"-900\"/><layer>1</layer><sourceelement>btnsmall01</sourceelement>",
        "<lvlelement name=\"btncancel\"><pos x=\"69\" "
        "y=\"-900\"/><layer>1</layer><sourceelement>btnsmall01</sourceelement>"
        "<behaviors><behavior type=\"button\"><hoverelement>btnsmall02</hoverelement></behavior></behaviors>"));
    ASSERT_TRUE(
        Replace(global, "<lvlelement name=\"slidebar1\">", "<lvlelement name=\"slidebar1\"><dyntype>-1</dyntype>"));
    WriteAll(stage / "global.xml", global);
    std::string lang = ReadAll(stage / "data/lang.xml");
    ASSERT_TRUE(Replace(
        lang, "<text code=\"chalcount3\">Moves left: %d</text>", "<text code=\"chalcount3\">Moves left</text>"));
    ASSERT_TRUE(Replace(lang, "<text code=\"pause\">", "<text code=\"paused\">"));
    ASSERT_TRUE(Replace(lang, "<text code=\"yes\">Yes</text>", "<text code=\"yes\">Yes, with all my heart</text>"));
    // A subtitle line too long for the screen.
    const size_t subtitle = lang.find("<text code=\"introtxt2_1\">");
    ASSERT_NE(subtitle, std::string::npos);
    lang.insert(
        lang.find("</text>", subtitle), " and over the hills and far away, beyond the seven rivers of the east");
    WriteAll(stage / "data/lang.xml", lang);
    // The table faults the game refuses to start on: the checker shares the game's check.
    std::string story = ReadAll(stage / "data/story.xml");
    ASSERT_TRUE(Replace(
        story, "<leveltype>swap1</leveltype><layout>1</layout>", "<leveltype>swap1</leveltype><layout>9999</layout>"));
    WriteAll(stage / "data/story.xml", story);
    std::string shop = ReadAll(stage / "data/shop.xml");
    const size_t price = shop.find("<price>");
    ASSERT_NE(price, std::string::npos);
    shop.replace(price, shop.find("</price>", price) - price, "<price>-2147483648");
    WriteAll(stage / "data/shop.xml", shop);
    ASSERT_EQ(Execute(kDatagen + " pack " + stage.string() + " " + game.string()).status, 0);
    // The sounds, with a voice longer than its subtitle shows (the fourth subtitle shows 5 s).
    fs::copy(kBuild + "/game/data/sounds", game / "data/sounds", fs::copy_options::recursive);
    fs::copy_file(game / "data/sounds/speak-intro1.ogg", game / "data/sounds/speak-intro3.ogg",
        fs::copy_options::overwrite_existing);

    const ProcessResult run = Execute(kDatacheck + " " + game.string());
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> expected = {
        "global.xml level 0: no level element \"btnquit\"",
        "global.xml: no element \"moneyico\" for the game to create",
        "global.xml level 3: button \"item1\" has no hover element \"slot99\"",
        "global.xml: alert \"Image not found : data/gfx/nothing.png\"",
        "global.xml level 9: level element \"btncancel\" must not have a button behavior in the file",
        "global.xml level 1: level element \"slidebar1\" is clicked but has no body with a shape",
        "data/lang.xml: \"chalcount3\" is formatted with \"d\" but its text has \"\"",
        "data/lang.xml: no text for \"pause\"",
        "data/lang.xml: \"yes\" is ",                                  // ... px wide in hobo14, its place holds 105
        "data/lang.xml: \"introtxt2_1\" is ",                          // ... px wide in cooper20
        "data/sounds/speak-intro3.ogg: voice \"speakintro3\" lasts ",  // ... s, its subtitle shows 5.00 s
        "data/story.xml entry 1: board layout 9999 does not exist",
        "data/shop.xml item 0: price -2147483648 is outside 0..1000000",
    };
    for (const std::string& line : expected)
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

TEST_F(DataCheckTest, MeasuresTheTextsOfEveryLanguage) {
    const fs::path stage = temporary / "stage", game = temporary / "game";
    fs::copy(kStage, stage, fs::copy_options::recursive);
    fs::remove(stage / "data/lang-fr.xml");  // a listed language whose texts are missing
    WriteAll(stage / "data/languages.xml",
        "<languages>\n  <language code=\"en\" name=\"English\"/>\n"
        "  <language code=\"de\" name=\"Deutsch \xe2\x80\x93 die Sprache der Dichter und Denker\"/>\n"
        "  <language code=\"fr\" name=\"Fran\xc3\xa7"
        "ais\"/>\n  <language code=\"it\" name=\"Italiano\"/>\n</languages>\n");
    // A button label too long for its plate, in UTF-8 with letters past Latin-1; one that fits.
    WriteAll(stage / "data/lang-de.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<texts>\n"
        "  <text code=\"ok\">\xc3\x9c"
        "bernehmen \xe2\x80\x9eja\xe2\x80\x9c</text>\n"
        "  <text code=\"yes\">Ja</text>\n"
        // Fits the labels' column, but not beside the widest value of its line.
        "  <text code=\"recapmatches\">Combina\xc3\xa7\xc3\xb5"
        "es</text>\n</texts>\n");
    ASSERT_EQ(Execute(kDatagen + " pack " + stage.string() + " " + game.string()).status, 0);
    fs::copy(kBuild + "/game/data/sounds", game / "data/sounds", fs::copy_options::recursive);

    const ProcessResult run = Execute(kDatacheck + " " + game.string());
    EXPECT_EQ(run.status, 1);
    for (const char* line : {
             "data/lang-de.xml: \"ok\" is ",  // ... px wide in hobo14, its place holds 105
             "data/languages.xml: \"fr\" has no data/lang-fr.xml",
             "data/languages.xml: the name of \"de\" is ",  // ... px wide, its button holds 205
             "data/lang-de.xml: \"recapmatches\" (",        // ... px) and its value ... need more than ...
             // A language without its pictures with words: only the English ones exist.
             "splash.xml: no element \"logo_it\"",
             "swap1.xml: no element \"levelcomplete_it\"",
             "hidden1.xml: no element \"levelcomplete_it\"",
         })
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_EQ(run.output.find("\"yes\" is "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("logo_de\""), std::string::npos) << "German has its pictures\n" << run.output;
    EXPECT_EQ(run.output.find("data/lang.xml"), std::string::npos) << "English stays as it was\n" << run.output;
}

TEST_F(DataCheckTest, ReportsHiddenObjectsAPlayerCouldNotFind) {
    // The first five objects of the first picture on layer 1: one moves behind the armchair, one under
    // the panel, one loses its body, one its name on the list and one shrinks to a speck; a decoration
    // in front is renamed after the sixth, so the picture shows a listed kind twice.
    const fs::path stage = temporary / "stage", game = temporary / "game";
    fs::copy(kStage, stage, fs::copy_options::recursive);
    std::string hidden = ReadAll(stage / "hidden1.xml");
    const std::regex object(
        "<lvlelement name=\"(hid[a-z]+)\"><pos x=\"[-0-9.]+\" y=\"[-0-9.]+\"/>"
        "(<rotation>[-0-9.]+</rotation>)?<layer>1</layer>");
    const std::regex armchair("<lvlelement name=\"armchair\"><pos x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"/>");
    std::smatch chair;
    ASSERT_TRUE(std::regex_search(hidden, chair, armchair)) << "the study has no armchair in front";
    std::vector<std::string> names;
    const std::string behindChair = "<pos x=\"" + chair[1].str() + "\" y=\"" + chair[2].str() + "\"/>";
    const std::string changes[] = {
        behindChair, "<pos x=\"0\" y=\"-330\"/>", "<pos x=\"0\" y=\"0\"/><dyntype>-1</dyntype>", "", "SPECK", "NAME"};
    size_t from = 0;
    for (const std::string& change : changes) {
        std::smatch match;
        const std::string rest = hidden.substr(from);
        ASSERT_TRUE(std::regex_search(rest, match, object));
        names.push_back(match[1]);
        const size_t at = from + static_cast<size_t>(match.position(0));
        std::string replaced = match[0].str();
        if (change == "SPECK") {
            // The scale comes between the position and the rotation.
            replaced.insert(replaced.find("/>") + 2, "<scale x=\"0.1\" y=\"0.1\"/>");
        } else if (!change.empty() && change != "NAME") {
            replaced = "<lvlelement name=\"" + names.back() + "\">" + change + match[2].str() + "<layer>1</layer>";
        }
        hidden.replace(at, static_cast<size_t>(match.length(0)), replaced);
        from = at + replaced.size();
    }
    // The first decoration in front of the first picture's objects.
    const std::regex decoration("<lvlelement name=\"([a-z]+)_([0-9]+)\">");
    std::smatch front;
    ASSERT_TRUE(std::regex_search(hidden, front, decoration));
    const std::string renamed = names[5] + "_" + front[2].str();
    hidden.replace(static_cast<size_t>(front.position(0)), static_cast<size_t>(front.length(0)),
        "<lvlelement name=\"" + renamed + "\">");
    WriteAll(stage / "hidden1.xml", hidden);
    std::string lang = ReadAll(stage / "data/lang.xml");
    ASSERT_TRUE(Replace(lang, "<text code=\"" + names[3] + "\">", "<text code=\"" + names[3] + "gone\">"));
    WriteAll(stage / "data/lang.xml", lang);
    ASSERT_EQ(Execute(kDatagen + " pack " + stage.string() + " " + game.string()).status, 0);

    const ProcessResult run = Execute(kDatacheck + " " + game.string());
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> expected = {
        "hidden1.xml level 0: object \"" + names[0] + "\" is hidden behind the decorations of layer 2",
        "hidden1.xml level 0: object \"" + names[0] + "\" shows only ",
        "hidden1.xml level 0: object \"" + names[1] + "\" reaches out of the picture or under the panel",
        "hidden1.xml level 0: object \"" + names[2] + "\" has no body with a shape",
        "hidden1.xml level 0: object \"" + names[3] + "\" has no text in data/lang.xml",
        "hidden1.xml level 0: object \"" + names[4] + "\" can hardly be seen (findability ",
        "hidden1.xml level 0: object \"" + names[5] + "\" is also shown by the decoration \"" + renamed +
            "\": the list would lie",
    };
    for (const std::string& line : expected)
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

// The findability of every object of the generated pictures, as the checker lists it: within its
// bounds, with about half of the objects partly covered (the checker also holds the story's last
// pictures harder than its first).
TEST_F(DataCheckTest, ListsHowFindableEachHiddenObjectIs) {
    const ProcessResult run = Execute(kDatacheck + " --findability " + kBuild + "/game");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::regex line(
        "(hidden[1-4]\\.xml level [0-2]): hid[a-z]+ shown ([0-9.]+) size [0-9]+ contrast [0-9.]+ busy "
        "[0-9.]+ findability ([0-9.]+)");
    std::map<std::string, std::vector<double>> byPicture;
    int covered = 0, total = 0;
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), line); it != std::sregex_iterator();
         ++it) {
        const double shown = std::stod((*it)[2]), findability = std::stod((*it)[3]);
        EXPECT_GE(shown, 0.6) << (*it)[0];
        EXPECT_GT(findability, 0.3) << (*it)[0];
        EXPECT_LT(findability, 4.0) << (*it)[0];
        byPicture[(*it)[1]].push_back(findability);
        covered += shown < 0.92;
        ++total;
    }
    ASSERT_EQ(byPicture.size(), 12u) << run.output;
    EXPECT_GT(covered, total * 3 / 10);
    EXPECT_LT(covered, total * 3 / 4);
}

TEST_F(DataCheckTest, GeneratorGivesTheSameBytesTwice) {
    const fs::path first = temporary / "first", second = temporary / "second";
    const std::string sources = std::string(SERAVIN_SOURCE_DIR) + "/tools/datagen";
    ASSERT_EQ(Execute(kDatagen + " generate " + first.string() + " " + sources).status, 0);
    ASSERT_EQ(Execute(kDatagen + " generate " + second.string() + " " + sources).status, 0);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first)) {
        if (!entry.is_regular_file()) continue;
        // The same relative path in the second tree. A file missing there reads as empty and so
        // differs from a first file that has content.
        const fs::path other = second / fs::relative(entry.path(), first);
        EXPECT_EQ(ReadAll(entry.path()), ReadAll(other)) << other;
        ++files;
    }
    // Without this an empty first tree would pass, as no file would have been compared.
    EXPECT_GT(files, 10);
    // Packing the same files gives the same archive.
    ASSERT_EQ(Execute(kDatagen + " pack " + first.string() + " " + (temporary / "a").string()).status, 0);
    ASSERT_EQ(Execute(kDatagen + " pack " + second.string() + " " + (temporary / "b").string()).status, 0);
    const std::string pack = ReadAll(temporary / "a/data/data.pk");
    // Two archives that could not be read would both be empty and compare equal; the minimum size
    // rules that out.
    EXPECT_GT(pack.size(), 100000u);
    EXPECT_EQ(pack, ReadAll(temporary / "b/data/data.pk"));
}
