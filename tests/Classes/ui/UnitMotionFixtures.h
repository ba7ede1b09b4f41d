#pragma once
// Motion sequence tables shared by the unit motion tests and the fuzz seeds: a good one (with a
// carriage return, a blank row and a last row without a line feed), and one whose second row
// has an offset that is no number.

namespace unitmotionfixture {

inline constexpr const char* kIdleRows = "3,1.5,-2,4\r\n"
                                         "\n"
                                         "5,0,0.25,6\n"
                                         "9,1,1,1";

inline constexpr const char* kBrokenRows = "1,0,0,2\n"
                                           "2,left,0,2\n";

}  // namespace unitmotionfixture
