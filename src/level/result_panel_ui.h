// A result panel as the level scene sees it: the scene slides the panel in and tells it when it
// has arrived. The win panel and the lose panel implement it.
#pragma once

namespace fp {

class ResultPanelUI {
 public:
  // The panel has arrived.
  virtual void InitUI() = 0;
  // The fireworks that come with a won level.
  virtual void OpenYanhua() {}

 protected:
  ~ResultPanelUI() = default;
};

}  // namespace fp
