#include "net/http/http_creator.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void HttpCreator::Describe(TypeBuilder<HttpCreator>& type) {
  type.Constructor<Ref<Component>>()
      .Method("NewRequest", &HttpCreator::NewRequest)
      .Method("NewHttpCallRequest", &HttpCreator::NewHttpCallRequest)
      .Method("NewJsonCallRequest", &HttpCreator::NewJsonCallRequest)
      .Method("NewDownloadRequest", &HttpCreator::NewDownloadRequest);
}

}  // namespace orbis
