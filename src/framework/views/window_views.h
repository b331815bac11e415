// The templates of the window manager and of the reward window.
#pragma once

#include "engine/scene/template.h"
#include "framework/ui/ui_manager.h"

namespace fp {

void RegisterWindowViews();

// Registers the template under the path by which UIManager finds windows of class T.
template <class T>
void RegisterWindow(void (*build)(T&)) {
  Template::Register(UIManager::TemplatePath(TypeName(typeid(T))), build);
}

}  // namespace fp
