// The check both find-the-cake cases make once the five clicks are in: the scene report's cake
// line says the game was decided, found or every try used. Which it is depends on the generator's
// draw, so the case reads it back for its own further checks.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace xv {

// The report's "found" value (1 found, 0 not), or -1 when the line is missing or unreadable.
inline int ExpectTheCakeGameDecided(const std::string& atDecision) {
  const std::size_t line = atDecision.find("cake tries ");
  EXPECT_NE(line, std::string::npos) << atDecision;
  if (line == std::string::npos) return -1;
  int tries = -1, ended = -1, found = -1;
  const int read = std::sscanf(atDecision.c_str() + line, "cake tries %d ended %d found %d", &tries, &ended, &found);
  EXPECT_EQ(read, 3) << atDecision;
  if (read != 3) return -1;
  EXPECT_EQ(ended, 1) << atDecision;
  EXPECT_TRUE(found == 1 || tries == 0) << "five misses use every try\n" << atDecision;
  return found;
}

}  // namespace xv
