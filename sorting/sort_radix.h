// Least-significant-digit radix sort of int keys from 0 to 99, in ascending order and in
// place, through ten linked queues, one per decimal digit.
#pragma once

namespace jaryo::sort_radix {

// How many queues the keys are distributed into: one bucket per decimal digit.
inline constexpr int kDigits = 10;

// How many passes the sort makes: the units digit, then the tens digit.
inline constexpr int kPasses = 2;

// Sorts the n keys of a in kPasses passes, by the units digit and then by the tens digit,
// distributing the keys into the ten digit queues and collecting them back in order, so that
// keys of one bucket keep their order. Prints "\n\n %d 단계 : " and the keys with " %d" each
// after every pass. A key of three digits or more is placed by its last two digits only:
// 100 and 5 stay in the order 100, 5. An array holding a negative key is left as it is, and
// one line says why. The ten queue headers live until the program ends.
void sort_radix(int* a, int n);

}  // namespace jaryo::sort_radix
