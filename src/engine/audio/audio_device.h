// The sound device. The game behaves the same whether or not it is open; closed, it is silent.
#pragma once

namespace fp {

class AudioDevice {
 public:
  // False, after one line in the log, when the machine has none.
  static bool Open();
  static void Close();
  static bool IsOpen();
};

}  // namespace fp
