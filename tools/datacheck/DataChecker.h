// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Checks a data folder as the game would read it (the pack data/data.pk first, then the folder),
// file by file, against the table of names the game looks up (DataNames.h).

#include <map>
#include <string>
#include <vector>

class LkLevel;
class LkScene;
class XmlNode;
struct SceneFileNames;

class DataChecker {
public:
    // complete: files of the table that are not in the data yet count as problems; otherwise they
    // are listed as not made yet.
    explicit DataChecker(bool complete, bool listLooks = false) : complete(complete), listLooks(listLooks) {}

    // Runs every check; the working folder must be the game's folder and the engine's null device
    // must be set up. Returns the number of problems.
    int Run();

    // "file: problem" lines, in the order found.
    const std::vector<std::string>& Problems() const { return problems; }
    const std::vector<std::string>& Missing() const { return missing; }
    // With listLooks: one line per hidden object, how findable it is.
    const std::vector<std::string>& Looks() const { return looks; }

    // Called by the message recorder while a file is loading.
    void Alert(const std::string& text);

private:
    void Problem(const std::string& where, const std::string& what);
    void CheckLanguage();
    void CheckTextWidths();
    void CheckTextWidths(const std::string& languageFile);
    void CheckListCells();
    void CheckSceneFile(const std::string& file, const std::vector<const SceneFileNames*>& entries);
    void CheckRegistry(const std::string& file, LkScene& scene);
    void CheckLevel(const std::string& file, LkScene& scene, const XmlNode& root, const SceneFileNames& names);
    // Hidden-object pictures: every object on layers 1 and 3 can be found, named and clicked.
    void CheckHiddenObjects(const std::string& where, LkLevel& level);
    // Hidden-object pictures: objects neither invisible nor obvious, about half of them partly
    // covered, none of the listed kinds among the decorations.
    void CheckFindability(const std::string& where, LkLevel& level);
    // The pictures the story visits last are harder than the ones it visits first.
    void CheckPictureOrder(const std::vector<std::string>& pictures);
    void CheckStory();
    void CheckShop();
    void CheckLayouts();
    void CheckSounds();
    void CheckVoiceLengths();
    bool HasText(const std::string& code) const;

    bool complete;
    bool listLooks;
    std::vector<std::string> looks;
    std::map<std::string, double> pictureFindability;  // "hiddenN.xml level L" -> its objects' mean
    std::string loading;                               // the file whose loading raises alerts
    std::vector<std::string> problems, missing;
    std::map<std::string, std::string> labelCodes;  // button label codes seen, with where
};
