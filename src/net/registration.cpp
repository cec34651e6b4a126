#include "net/registration.h"

#include "engine/reflect/type_builder.h"
#include "net/buffers/net_content.h"
#include "net/buffers/net_stream_tools.h"
#include "net/buffers/rand_code_managed.h"
#include "net/http/amazon_s3_authorization.h"
#include "net/http/http_creator.h"
#include "net/sockets/socket_manager.h"

namespace orbis {

void RegisterNetTypes(TypeRegistry& types) {
  types.Add<RandCodeManaged>("RandCodeManaged").NotExported();
  types.Add<NetBuffer>("NetBuffer");
  types.Add<NetContent, NetBuffer>("NetContent");
  types.Add<NetStreamTools>("NetStreamTools");
  types.Add<SocketManager>("SocketManager");

  types.Add<HttpCreator>("HttpCreator");
  types.Add<HttpRequest>("HttpRequest");
  types.Add<HttpCallRequest, HttpRequest>("HttpCallRequest");
  types.Add<HttpJsonCallRequest, HttpRequest>("HttpJsonCallRequest");
  types.Add<HttpDownloadRequest, HttpRequest>("HttpDownloadRequest");
  types.Add<AmazonS3Authorization>("AmazonS3Authorization");
}

}  // namespace orbis
