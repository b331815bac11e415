// Makes the manager objects that must exist before the first scene does. They are listed, by
// template path, in the resource "ManagerCreator".
#pragma once

#include <string>
#include <vector>

namespace fp {

class ManagerCreator {
 public:
  static void InitializeBeforeSceneLoad();

  const std::vector<std::string>& createManagers() const { return m_createManagers; }

 private:
  explicit ManagerCreator(const std::string& asset);

  bool m_isCheckLog = false;
  std::vector<std::string> m_createManagers;
};

}  // namespace fp
