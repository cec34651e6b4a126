/*
 * Runs the sample server on the given folder and port until SIGINT or SIGTERM arrives.
 */
#include <csignal>
#include <string>

#include "engine/base/console.h"
#include "server/sample_server.h"

int main(int argc, char** argv) {
  using namespace orbis;
  if (argc != 3) {
    Console::Error("usage: sample_server SAMPLE_FOLDER PORT");
    return 2;
  }

  // Blocked before any thread starts, so that only the wait below sees them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const bool served = Guarded([&] {
    // Lives inside the guarded call, so that a port that is no number or is taken ends in exit
    // code 1, and sigwait's return destroys the server.
    const SampleServer server(argv[1], std::stoi(argv[2]));
    Console::Info(fmt::format("The sample's server is at {}.", server.http.Url()));
    int received = 0;
    sigwait(&endings, &received);
  });
  return served ? 0 : 1;
}
