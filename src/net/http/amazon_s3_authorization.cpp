#include "net/http/amazon_s3_authorization.h"

#include <fmt/chrono.h>

#include "core/crypto/base64.h"
#include "core/crypto/digest.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {

void AmazonS3Authorization::Describe(TypeBuilder<AmazonS3Authorization>& type) {
  type.Constructor<>()
      .Property("accessKey", &AmazonS3Authorization::accessKey)
      .Property("secretKey", &AmazonS3Authorization::secretKey)
      .Property("bucket", &AmazonS3Authorization::bucket)
      .Property("objname", &AmazonS3Authorization::objname)
      .Property("httpVerb", &AmazonS3Authorization::httpVerb)
      .Property("contentMD5", &AmazonS3Authorization::contentMD5)
      .Property("contentType", &AmazonS3Authorization::contentType)
      .Property("date", &AmazonS3Authorization::date)
      .Property("sign", &AmazonS3Authorization::sign)
      .Property("signature", &AmazonS3Authorization::signature)
      .Property("authorization", &AmazonS3Authorization::authorization)
      .Method("UseDefaultDate", &AmazonS3Authorization::UseDefaultDate)
      .Method("Compute", &AmazonS3Authorization::Compute);
}

void AmazonS3Authorization::UseDefaultDate() {
  date = fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT",
                     fmt::gmtime(std::chrono::system_clock::to_time_t(Engine::current().systemClock().UtcNow())));
}

void AmazonS3Authorization::Compute() {
  m_Sign = fmt::format("{}\n{}\n{}\n\nx-amz-date:{}\n/{}/{}", httpVerb, contentMD5, contentType, date, bucket, objname);
  m_Signature = ToBase64(HmacSha1(secretKey, m_Sign));
  m_Authorization = fmt::format("AWS {}:{}", accessKey, m_Signature);
}

}  // namespace orbis
