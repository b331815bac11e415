/*
 * Reports what is on the screen, opens windows and saves pictures. Look takes one survey through
 * SeeScreen and uses it for both the windows and the objects, so that the two agree. These
 * commands run no frame of their own.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "drive/sight.h"
#include "engine/render/snapshot.h"
#include "engine/scene/template.h"
#include "engine/system/device.h"
#include "engine/system/diagnostics.h"
#include "framework/ui/ui_manager.h"
#include "platform/pages/page_tag.h"

namespace fp::drive {
namespace {

Json Describe(const Seen& seen) {
  // Edges are rounded first and sizes taken between them, so objects that share an edge still do
  // so in whole pixels. The answer counts from the top left: on a screen 1000 high, y from 850 to
  // 900 becomes a top of 100 and a height of 50.
  const long left = std::lround(seen.rect.min.x), top = std::lround(seen.rect.max.y);
  Json object{{"path", seen.path},
              {"rect",
               {left, Screen::height - top, std::lround(seen.rect.max.x) - left,
                top - std::lround(seen.rect.min.y)}}};
  if (seen.text) object["text"] = *seen.text;
  // The key is missing for what is no button, and false for a button that cannot be pressed.
  if (const std::optional<bool> usable = seen.IsUsableButton()) object["button"] = *usable;
  return object;
}

// Pages lie above every window.
Json ShownWindows(std::vector<Seen> screen) {
  Json names = Json::array();
  for (const Ref<UIWindowBase>& window : UIManager::ShownWindows()) {
    names.push_back(window->gameObject().name);
  }
  // Sorts this function's own copy, so Look still lists the objects in the order of the survey.
  std::ranges::stable_sort(screen, {}, &Seen::depth);
  for (const Seen& seen : screen) {
    if (seen.object->tag == kPageTag) names.push_back(seen.object->name);
  }
  return names;
}

void Look(Session&, const Call&, Json& answer) {
  const std::vector<Seen> screen = SeeScreen();
  answer["scene"] = Scenes::Current();
  answer["windows"] = ShownWindows(screen);
  answer["objects"] = Json::array();
  for (const Seen& seen : screen) answer["objects"].push_back(Describe(seen));
}

void Open(Session&, const Call& call, Json&) {
  // Checked first, so that an unknown name is answered with an error.
  if (!Template::Find(UIManager::TemplatePath(call.Text(0)))) {
    throw std::runtime_error("there is no window called " + call.Text(0));
  }
  UIManager::OpenUIWindow(call.Text(0));
}

void Png(Session&, const Call& call, Json&) {
  std::ofstream file(call.Text(0), std::ios::binary);
  // Flushing inside the condition brings out write errors that could otherwise stay hidden until
  // the file closes.
  if (!file || !(file << TakeSnapshot().EncodePng() << std::flush)) {
    throw std::runtime_error("cannot write " + call.Text(0));
  }
}

void Stats(Session&, const Call&, Json& answer) {
  // Run does this only after a command is done, too late for this answer to include texts clipped
  // now.
  ReportClippedTexts();
  const Diagnostics::Report report = Diagnostics::Get();
  answer["errors"] = report.errors;
  answer["missing"] = report.missing;
  answer["clipped"] = report.clipped;
}

}  // namespace

std::vector<Command> ScreenCommands() {
  return {
      {"look", "lists the scene, the windows and all that is visible", Look},
      {"open WINDOW", "opens a window by its class name", Open},
      {"png FILE...", "draws the current frame", Png},
      {"stats", "lists the errors, missing resources and clipped texts since the start", Stats},
  };
}

}  // namespace fp::drive
