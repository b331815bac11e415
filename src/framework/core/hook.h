// Holds the far end of a call against the order of the folders. Until src/app/ connects an
// implementation, calls go to the interface's own defaults.
#pragma once

#include <memory>

namespace fp {

template <class Interface>
class Hook {
 public:
  void Connect(std::unique_ptr<Interface> implementation) { target_ = std::move(implementation); }

  Interface* operator->() {
    if (!target_) target_ = std::make_unique<Interface>();
    return target_.get();
  }

 private:
  std::unique_ptr<Interface> target_;
};

}  // namespace fp
