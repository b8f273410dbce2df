#pragma once
// Angles the user types in degrees become radians for <cmath>.
namespace numeros {

// The size of one degree in radians. (Written out rather than std::numbers::pi:
// Qt's moc cannot parse <numbers> in headers that reach it; the literal is the same
// double.)
inline constexpr double radiano = 3.141592653589793 / 180;

}  // namespace numeros
