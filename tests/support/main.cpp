/*
 * Selects OpenAL Soft's null output and registers all types before the tests run.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "app/registration.h"

int main(int argc, char** argv) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  testing::InitGoogleMock(&argc, argv);
  orbis::RegisterAllTypes();
  return RUN_ALL_TESTS();
}
