// The page's start, before any of the game is downloaded: holds the account
// for this tab (QuillonTabs), then loads the game's script, whose wasm and
// data it finds under their content-hashed names (quillonFiles, written by
// the build before this), and once the game runs keeps its files for
// offline play (the service worker). What the game prints is diagnostics:
// it goes to the console's debug level.
var Module = (function () {
  'use strict';
  var statusLine = document.getElementById('status');
  var canvas = document.getElementById('canvas');
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  function showMessage(text) {
    statusLine.textContent = text;
    statusLine.classList.add('message');
  }
  function clearMessage() {
    statusLine.classList.remove('message');
    statusLine.textContent = 'Loading…';
  }

  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;  // not a secure origin: no offline play
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.debug('The game cannot be kept for offline play: ' + error.message);
    });
  }

  function loadGame() {
    clearMessage();
    var script = document.createElement('script');
    script.src = quillonFiles['index.js'];
    document.body.appendChild(script);
  }

  var module = {
    canvas: canvas,
    print: function (text) { console.debug(text); },
    printErr: function (text) { console.debug(text); },
    locateFile: function (name, prefix) { return prefix + (quillonFiles[name] || name); },
    // Loading progress, until the game draws its first picture.
    setStatus: function (text) {
      if (statusLine.classList.contains('message')) return;
      var progress = /\((\d+)\/(\d+)\)/.exec(text || '');
      statusLine.textContent = progress ? 'Loading… ' + Math.round(100 * progress[1] / progress[2]) + '%' : (text || '');
    },
    // What keeps the game from running, shown instead of it.
    qsShowMessage: showMessage,
    // Asked before each turn of the game: a tab that lost the account stops.
    qsHoldsAccount: function () { return QuillonTabs.holds(); },
    onRuntimeInitialized: function () { module.setStatus(''); },
    // A while after the game runs: the worker's first fetch of the build
    // reads and writes every file, which would slow the first picture.
    postRun: [function () { setTimeout(keepForOffline, 2000); }],
  };

  window.addEventListener('error', function (event) { showMessage('The game stopped: ' + event.message); });
  // Back from the browser's page cache the game would run without the
  // account: start it afresh instead.
  window.addEventListener('pageshow', function (event) { if (event.persisted) location.reload(); });

  QuillonTabs.hold(function () {
    showMessage('Quillon Slots is already open in another tab or window of this browser. ' +
                'It opens here by itself once you close it there.');
  }, function () {
    if (module.SDL2 && module.SDL2.audioContext) module.SDL2.audioContext.suspend();
    showMessage('Quillon Slots was opened in another tab of this browser, so it stopped here. ' +
                'It comes back here once you close it there.');
    QuillonTabs.hold(function () {}, function () {}).then(function () { location.reload(); });
  }).then(loadGame);

  return module;
})();
