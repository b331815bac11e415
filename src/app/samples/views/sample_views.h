// The templates of the samples.
#pragma once

namespace fp {

void RegisterSampleViews();

}  // namespace fp
