"use strict";

// The web engine cannot fetch() from a custom URL scheme, and the player
// fetches its WebAssembly code and the movie; those requests go through
// XMLHttpRequest instead, which can.
(function () {
  const browserFetch = window.fetch.bind(window);
  window.fetch = function (resource, options) {
    const url = resource instanceof Request ? resource.url : String(resource);
    if (!url.startsWith("tonavo:")) return browserFetch(resource, options);
    return new Promise(function (resolve, reject) {
      const request = new XMLHttpRequest();
      request.open("GET", url);
      request.responseType = "arraybuffer";
      request.onload = function () {
        const status = request.status === 0 ? 200 : request.status;
        resolve(new Response(request.response, {
          status: status,
          headers: {
            "Content-Type": request.getResponseHeader("Content-Type") || "application/octet-stream",
            "Content-Length": String(request.response.byteLength),
          },
        }));
      };
      request.onerror = function () { reject(new TypeError("Failed to fetch " + url)); };
      request.send();
    });
  };
})();

// Offline and plain: no network, no links out, no overlays asking for a
// click, the movie scaled to fit on white and started with its sound.
window.RufflePlayer = {
  config: {
    publicPath: "tonavo://ruffle/",
    polyfills: false,
    autoplay: "on",
    unmuteOverlay: "hidden",
    splashScreen: false,
    contextMenu: "off",
    menu: false,
    showSwfDownload: false,
    // Scaled to fit and centred; the rest shows the movie's own background
    // (white for ours) rather than black bars.
    letterbox: "off",
    scale: "showAll",
    backgroundColor: "#FFFFFF",
    warnOnUnsupportedContent: false,
    favorFlash: false,
    upgradeToHttps: false,
    openUrlMode: "deny",
    allowNetworking: "none",
    allowScriptAccess: false,
    allowFullscreen: false,
    logLevel: "error",
    // The movies are simple drawings; the canvas renderer needs no GPU
    // context per view, and WebGL is often missing where no GPU is.
    preferredRenderer: "canvas",
  },
};

let player = null;

// A fresh player element for every movie: one that showed an error keeps
// refusing to load another.
function showMovie(url) {
  showNothing();
  player = window.RufflePlayer.newest().createPlayer();
  document.body.appendChild(player);
  player.ruffle().load({ url: url });
}

// Taking the element away stops the movie and its sound.
function showNothing() {
  if (player !== null) {
    player.remove();
    player = null;
  }
}
