#pragma once

#include <chrono>

namespace Engine {

using Seconds = std::chrono::duration<double>;

using std::chrono_literals::operator""s;
using std::chrono_literals::operator""ms;

} // namespace Engine
