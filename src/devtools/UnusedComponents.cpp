/*
 * Keeps the record of components that are registered without being placed by shipped content, and
 * compares it with what the content uses. The comparison works both ways: an unused component
 * needs an entry, and an entry must stay true. Whoever gathers the used types leaves out the files
 * that isDeveloperContent accepts, so a type placed only in those still needs its entry.
 */
#include "src/devtools/UnusedComponents.h"

#include <algorithm>

namespace game {

const std::vector<ComponentWithoutContent>& componentsWithoutContent() {
  // Built on the first call and kept, so the returned reference stays valid. The entries are views
  // of string literals, which last as long as the program; a view of a temporary string would not.
  static const std::vector<ComponentWithoutContent> list = {
      // Made by code, not placed.
      {"FrcUpdt", "the home screen and the play scene make the forced-update check"},
      {"GSRestAPI", "the backend client makes itself on first use and persists"},
      {"MusicVideoPlayer", "the song controller adds it when it has no player"},
      {"TutorialController", "the play session adds it to the first song's stage"},
      {"ImageDownloader", "its operations are static; the house banners call them"},
      // Bases and holders that do nothing placed alone.
      {"DoTrigger", "the base of the triggers; it does nothing itself"},
      {"Popup", "the base of the rate popup, which the play scene places"},
      {"CharacterSelectionController", "a holder of character names; it does nothing itself"},
      {"AppTrackingController", "a tracking-consent hook; this platform asks for no consent"},
      {"AppTrackingTransparencyExample", "a tracking-consent hook; this platform asks for none"},
      // Pieces the shipped content has nothing for.
      {"BoxCollider", "a 3D collider: the stages are flat and their cues use 2D colliders"},
      {"SphereCollider", "a 3D collider: the stages are flat and their cues use 2D colliders"},
      {"PlayerProperty", "a character's weapon holder; no shipped character carries weapon art"},
      {"NetworkConnectionStatus", "a reachability probe that nothing in the game switches on"},
      {"CanvasGroup", "an engine control; the overlays fade their own pictures"},
      // Developer-only pieces.
      {"ConsoleOverlay", "the developer console, made from its developer template"},
      {"DebugList", "holds the developer's play commands"},
      {"InGameDebugAddToScreen", "a developer marker for objects shown only while testing"},
      {"LogMessage", "a developer binding that logs that a control works"},
      {"MapDataUnitTest", "an editor check of the stage assets"},
      {"SongDataUnitTest", "an editor check of the catalogue"},
      {"TestMap", "the developer scene that plays one stage"},
      {"TestCharacterController", "the developer scene that drives a character"},
  };
  return list;
}

bool isDeveloperContent(std::string_view file) {
  // Paths are relative to the content folder with forward slashes. An entry is a whole file name
  // or, with its closing slash, a folder: "resources/devtools/ConsoleOverlay.json" matches the
  // last one by its first 19 characters.
  constexpr std::string_view kDeveloper[] = {"scenes/TestMap.json", "scenes/TestCharacter.json",
                                             "scenes/UiKit.json", "scenes/Sample.json",
                                             "resources/devtools/"};
  // A path shorter than the entry is simply cut at its own end and compares unequal.
  return std::any_of(std::begin(kDeveloper), std::end(kDeveloper),
                     [&](std::string_view d) { return file.substr(0, d.size()) == d; });
}

// With A, B and C registered, A used and B listed, only C is reported. Listing A as well would add
// a line saying that content uses it.
std::vector<std::string> unusedComponentProblems(const std::vector<std::string>& registered,
                                                 const std::set<std::string>& used,
                                                 const std::vector<ComponentWithoutContent>& list) {
  const auto listed = [&](const std::string& name) {
    return std::any_of(list.begin(), list.end(),
                       [&](const ComponentWithoutContent& c) { return c.name == name; });
  };
  std::vector<std::string> problems;
  for (const std::string& name : registered)
    if (!used.count(name) && !listed(name))
      problems.push_back("the component " + name +
                         " is registered but no scene, template or stage a player reaches uses it");
  for (const ComponentWithoutContent& c : list) {
    const std::string name(c.name);
    // Use is tested before registration, so an entry gives at most one line, even when it is both
    // used and not registered.
    if (used.count(name))
      problems.push_back("the component " + name + " is listed as unused but content uses it");
    else if (std::find(registered.begin(), registered.end(), name) == registered.end())
      problems.push_back("the component " + name + " is listed as unused but is not registered");
  }
  return problems;
}

}  // namespace game
