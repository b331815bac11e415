/*
 * Keeps the first instance alive across scenes, destroys later ones and creates the
 * AdmobController.
 */
#include "platform/host/tambrel_system_old.h"

#include "platform/host/admob_controller.h"

namespace fp {

void TambrelSystemOld::Awake() {
  if (instance) return Destroy(gameObject());
  instance = *this;
  gameObject().KeepAcrossScenes();
  AdmobController::Create();
}

}  // namespace fp
