#pragma once

#include <functional>
#include <memory>
#include <string>

namespace orbis {

/// A browser laid over the game's picture; it closes when destroyed.
class NativeWebView {
 public:
  /// Called on the main thread, between frames or within a call to the view.
  using Callback = std::function<void(const std::string&)>;
  struct Options {
    bool transparent = false;
    /// Empty for the default.
    std::string userAgent;
    /// Hears what the page's script passes to `Orbis.call(text)`.
    Callback onMessage;
    Callback onError;
    Callback onStarted;
    Callback onLoaded;
  };

  virtual ~NativeWebView() = default;
  /// May be called again, and then starts afresh.
  virtual void Init(Options options) = 0;
  /// In pixels from the screen's edges.
  virtual void SetMargins(int left, int top, int right, int bottom) = 0;
  virtual void SetVisibility(bool visible) = 0;
  virtual void LoadURL(const std::string& url) = 0;
  virtual void EvaluateJS(const std::string& script) = 0;
};

class WebViewFactory {
 public:
  virtual ~WebViewFactory() = default;
  virtual std::unique_ptr<NativeWebView> CreateWebView() = 0;
};

}  // namespace orbis
