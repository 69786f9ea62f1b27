// The trace frame shared by the three array searches: the sample array they search and the
// messages that announce a key and report where its search ended.
#pragma once

namespace jaryo::search_trace {

// How many keys the sample array holds.
inline constexpr int kSampleSize = 7;

// Fills `a` with the sample keys 1, 2, 8, 9, 11, 19, 29, in ascending order, and returns
// their count, kSampleSize.
int fill_sample_array(int (&a)[kSampleSize]);

// Prints the announcement of a search for `key`: "\n 9를 검색하라! ->> ". The result follows
// on the same line.
void announce_search(int key);

// Prints the result of a search that ended after `count` comparisons: "4번째에 검색 성공!"
// when the key was `found`, "3번째에 검색 실패! " when it was not, then two line breaks.
void print_search_result(bool found, int count);

}  // namespace jaryo::search_trace
