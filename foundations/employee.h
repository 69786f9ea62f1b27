// An employee record: a short name, the year of joining and the annual salary.
#pragma once

namespace jaryo::employee {

struct Employee {
    char name[10];  // at most 9 bytes and the terminator: three CP949 syllables fit with room to spare
    int join_year;
    int salary;
};

}  // namespace jaryo::employee
