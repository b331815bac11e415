/*
 * While focused, each Update takes in typed text and trims it; Enter or a selection elsewhere ends
 * the edit and emits the text.
 */
#include "engine/ui/input_field.h"

#include "engine/system/input.h"

namespace fp {
namespace {

// Continuation bytes go before their lead byte: é (c3 a9) loses a9, then c3, so no half character
// stays.
void DropLastCharacter(std::string& utf8) {
  const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
  while (!utf8.empty() && continuesCharacter(utf8.back())) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

void InputField::Update() {
  if (focused_) Edit();
  if (label) label->text = focused_ ? text + '|' : text;
  if (placeholder) placeholder->SetActive(!focused_ && text.empty());
}

void InputField::Edit() {
  text += Input::TypedText();
  if (Input::KeyDown(Key::Backspace)) DropLastCharacter(text);
  while (text.size() > byteLimit) DropLastCharacter(text);

  if (Input::KeyDown(Key::Enter) || EventSystem::Selected().Get() != &gameObject()) {
    focused_ = false;
    onEndEdit.Emit(text);
  }
}

}  // namespace fp
