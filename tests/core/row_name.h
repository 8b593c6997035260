#pragma once
// Names the rows of a table-driven test after their `name` field.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tombax {

// Row name for INSTANTIATE_TEST_SUITE_P: the row's `name`, with every character that a test
// name may not hold turned into "_".
struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    std::string name = info.param.name;
    for (char& c : name) {
      if (!std::isalnum(static_cast<unsigned char>(c))) {
        c = '_';
      }
    }
    return name;
  }
};

}  // namespace tombax
