// Whole objects as records. Apart from record_manager.h because the Serializer is slow to compile.
#pragma once

#include "engine/system/log.h"
#include "framework/core/record_manager.h"
#include "framework/core/serializer.h"

namespace fp {

template <class T>
T RecordManager::GetObjectRecord(Name RecordName, Name key, T defaultValue) {
  const std::string text = GetStringRecord(RecordName, key, "");
  const Deserializer des;
  if (!text.empty()) Guarded([&] { defaultValue = des.Deserialize<T>(text); });
  return defaultValue;
}

template <class T>
void RecordManager::SaveObjectRecord(Name RecordName, Name key, const T& value) {
  SaveRecord(RecordName, key, Serializer{.includeTypeInfoForDerivedTypes = true}.Serialize(value));
}

}  // namespace fp
