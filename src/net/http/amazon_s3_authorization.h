#pragma once

#include <string>

#include "engine/reflect/object.h"

namespace orbis {

/// Signs an Amazon S3 request (signature version 2) that carries `date` in its "x-amz-date" header.
class AmazonS3Authorization {
 public:
  static void Describe(TypeBuilder<AmazonS3Authorization>& type);

  /// The text that was signed.
  const std::string& sign() const { return m_Sign; }
  const std::string& signature() const { return m_Signature; }
  /// The value of the "Authorization" header.
  const std::string& authorization() const { return m_Authorization; }

  /// Sets `date` to the present.
  void UseDefaultDate();
  void Compute();

  std::string accessKey;
  std::string secretKey;
  std::string bucket;
  std::string objname;
  std::string httpVerb;
  std::string contentMD5;
  std::string contentType;
  std::string date;

 private:
  std::string m_Sign;
  std::string m_Signature;
  std::string m_Authorization;
};

}  // namespace orbis
