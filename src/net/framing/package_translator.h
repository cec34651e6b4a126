#pragma once

#include "net/buffers/rand_code_managed.h"

namespace orbis {

/// What the two halves of the framing have in common: the cipher of their connection, which must outlive them.
class PackageTranslator {
 public:
  explicit PackageTranslator(const RandCodeManaged& randGenerator) : m_RandGenerator(&randGenerator) {}

  const RandCodeManaged& randGenerator() const { return *m_RandGenerator; }
  void SetRandGenerator(const RandCodeManaged& randGenerator) { m_RandGenerator = &randGenerator; }

 private:
  const RandCodeManaged* m_RandGenerator;
};

}  // namespace orbis
