#include "engine/http/http_transfer.h"

#include "engine/http/http_exchange.h"

namespace orbis {

HttpTransfer::HttpTransfer(std::shared_ptr<HttpExchange> exchange) : m_Exchange(std::move(exchange)) {}

HttpTransfer::~HttpTransfer() { Abort(); }

bool HttpTransfer::Poll() {
  if (!done()) m_Exchange->Read(m_Response, m_Downloaded, m_DownloadLength);
  return done();
}

void HttpTransfer::Abort() {
  if (done()) return;
  m_Exchange->Abort();
  m_Response.state = HttpState::Aborted;
  m_Response.error = "Request aborted";
}

std::string_view HttpTransfer::TakeFragments() {
  m_Fragments.clear();
  // No byte is handed out before the status that says what it is part of.
  if (m_Response.status != 0) m_Exchange->SwapFragments(m_Fragments);
  return m_Fragments;
}

}  // namespace orbis
