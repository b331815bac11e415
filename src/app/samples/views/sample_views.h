// The templates and the scene of the samples.
#pragma once

namespace fp {

void RegisterSampleViews();

}  // namespace fp
