#pragma once
#include <cstdint>

// Every conversion from a real to an integer rounds to nearest with halves to even (2.5 -> 2,
// 3.5 -> 4), the processor's default. qRound and std::round round halves away from zero and must not
// be used. Values outside the int32 range saturate; NaN gives 0.
int32_t Arredonda(long double valor);
int64_t Arredonda64(long double valor);
// Floor and truncation saturating to int32 (for the places where the behaviour asks for them).
int32_t Piso(long double valor);
int32_t Trunca(long double valor);
