// The tables of shown and of hidden windows.
#include <fmt/core.h>

#include <stdexcept>

#include "framework/ui/ui_manager.h"

namespace fp {
namespace {

using Table = std::map<std::string, std::vector<Ref<UIWindowBase>>>;

// The object's name is the key in both tables. Renaming a window while it is in a table would make
// Holds and Erase look under the wrong key.
const std::string& NameOf(const UIWindowBase& ui) { return ui.gameObject().name; }

Ref<UIWindowBase> Last(const Table& table, const std::string& name) {
  const auto windows = table.find(name);
  // back() needs a list with at least one entry, which holds because Erase drops a name together
  // with its last window.
  return windows == table.end() ? nullptr : windows->second.back();
}

bool Holds(const Table& table, UIWindowBase& ui) {
  const auto windows = table.find(NameOf(ui));
  // Several windows can share a name, so finding the name is not enough and the window itself is
  // looked for in the list.
  return windows != table.end() && std::ranges::count(windows->second, Ref<UIWindowBase>(ui)) > 0;
}

// A name stays in a table only while it has windows.
void Erase(Table& table, UIWindowBase& ui) {
  // at() throws for an unknown name, so both callers check with Holds first.
  auto& windows = table.at(NameOf(ui));
  std::erase(windows, Ref<UIWindowBase>(ui));
  if (windows.empty()) table.erase(NameOf(ui));
}

// Has to run before the table lookup, which reads the window's name.
void RequireWindow(Ref<UIWindowBase> ui) {
  if (!ui) throw std::logic_error("UIManager: RemoveUI error l_UI is null: !");
}

}  // namespace

void UIManager::AddUI(UIWindowBase& ui) {
  // Appended last, so GetUI now returns this window for its name. It is entered before Show runs,
  // so an override of Show already finds it in the table. The hidden table is not touched here.
  s_UIs[NameOf(ui)].push_back(ui);
  ui.Show();
}

void UIManager::AddHideUI(UIWindowBase& ui) {
  s_hideUIs[NameOf(ui)].push_back(ui);
  ui.Hide();
}

void UIManager::RemoveUI(Ref<UIWindowBase> ui) {
  RequireWindow(ui);
  if (!GetIsExits(ui)) {
    // The message says "UI" when the name has other shown windows but not this one, and "UI name"
    // when the name has none at all.
    throw std::logic_error(fmt::format("UIManager: RemoveUI error dont find {}: ->{}<-  {}",
                                       s_UIs.contains(NameOf(ui)) ? "UI" : "UI name", NameOf(ui),
                                       ui->gameObject().Path()));
  }
  Erase(s_UIs, ui);
}

void UIManager::RemoveHideUI(Ref<UIWindowBase> ui) {
  RequireWindow(ui);
  if (!GetIsExitsHide(ui)) {
    throw std::logic_error(fmt::format("UIManager: RemoveUI error dont find: {}  {}", NameOf(ui),
                                       ui->gameObject().Path()));
  }
  Erase(s_hideUIs, ui);
}

UIManager::Windows UIManager::WindowsOf(const Table& table) {
  Windows all;
  // Ordered by name and, within a name, by when each window was added, so this is not the order of
  // opening across names.
  for (const auto& [name, windows] : table) all.insert(all.end(), windows.begin(), windows.end());
  return all;
}

Ref<UIWindowBase> UIManager::GetUI(const std::string& UIname) { return Last(s_UIs, UIname); }

Ref<UIWindowBase> UIManager::GetHideUI(const std::string& UIname) {
  return Last(s_hideUIs, UIname);
}

bool UIManager::GetIsExits(UIWindowBase& ui) { return Holds(s_UIs, ui); }

bool UIManager::GetIsExitsHide(UIWindowBase& ui) { return Holds(s_hideUIs, ui); }

int UIManager::GetUIID(const std::string& UIname) {
  const auto shown = s_UIs.find(UIname);
  if (shown == s_UIs.end()) return 0;
  // Starts at the number of shown windows of that name and counts up to the first free id. With
  // ids 1 and 2 shown it starts at 2, finds that taken and returns 3.
  int id = std::ssize(shown->second);
  while (std::ranges::any_of(shown->second, [&](const auto& ui) { return ui->UIID() == id; })) ++id;
  return id;
}

UIWindowBase& UIManager::GetUIWindowByEventKey(const std::string& eventKey) {
  for (UIWindowBase& ui : WindowsOf(s_UIs)) {
    if (ui.UIEventKey() == eventKey) return ui;
  }
  // Cuts the trailing digits off for the message, so "ShopWindow12" is reported as "ShopWindow".
  // For a key of digits alone, npos + 1 wraps to 0 and the name is empty.
  const std::string name = eventKey.substr(0, eventKey.find_last_not_of("0123456789") + 1);
  throw std::runtime_error("UIManager: GetUIWindowByEventKey error dont find UI name: ->" + name +
                           "<-  ");
}

// The key of a child view is its parent's, "_" and its own.
UIBase& UIManager::GetUIBaseByEventKey(const std::string& eventKey) {
  // Walks down one level for each "_". "Shop0_List1_Item2" finds the window "Shop0", then its
  // child "Shop0_List1", then the whole key, because substr up to npos takes everything. A
  // window's own key must therefore contain no "_".
  size_t end = eventKey.find('_');
  UIBase* view = &GetUIWindowByEventKey(eventKey.substr(0, end));
  while (end != std::string::npos) {
    end = eventKey.find('_', end + 1);
    view = &view->GetItemByKey(eventKey.substr(0, end));
  }
  return *view;
}

}  // namespace fp
