// The game's data directory in the browser (see browser_storage.h). Before
// the program starts (the page already holds the account for this tab: see
// tab_lease.js), the saved folder is copied from IndexedDB into the
// program's files. Later, persist() copies the whole folder back in one
// transaction. After the first save that follows the player's first touch
// or key (never while the page opens), the browser is asked to keep the
// folder for good instead of clearing it when short of room; the game is
// told whether it does.
Module.qsStorage = (function () {
  var databaseName = 'quillon-slots';
  var storeName = 'files';
  var database = null;
  var interacted = false;
  var keepAsked = false;

  ['pointerdown', 'keydown', 'touchstart'].forEach(function (type) {
    document.addEventListener(type, function () { interacted = true; }, {capture: true, once: true, passive: true});
  });

  // 1: the browser keeps the folder; 2: it may clear it; 0: it cannot say.
  function tellKept(kept) { Module['_qs_storage_kept'](kept === true ? 1 : kept === false ? 2 : 0); }

  function askToKeep() {
    if (keepAsked || !interacted) return;
    keepAsked = true;
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persist().then(tellKept, function () { tellKept(null); });
  }

  function sayWhetherKept() {
    if (!navigator.storage || !navigator.storage.persisted) {
      tellKept(null);
      return;
    }
    navigator.storage.persisted().then(function (kept) {
      keepAsked = keepAsked || kept;
      tellKept(kept);
    }, function () { tellKept(null); });
  }

  function openDatabase() {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open(databaseName, 1);
      request.onupgradeneeded = function () { request.result.createObjectStore(storeName); };
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function () { reject(request.error); };
    });
  }

  function parentOf(path) { return path.substring(0, path.lastIndexOf('/')); }

  function load(directory) {
    return new Promise(function (resolve, reject) {
      var transaction = database.transaction(storeName, 'readonly');
      var cursorRequest = transaction.objectStore(storeName).openCursor();
      cursorRequest.onsuccess = function () {
        var cursor = cursorRequest.result;
        if (!cursor) { resolve(); return; }
        var path = directory + '/' + cursor.key;
        FS.mkdirTree(parentOf(path));
        FS.writeFile(path, cursor.value);
        cursor.continue();
      };
      transaction.onerror = function () { reject(transaction.error); };
    });
  }

  // Every regular file under directory, as [name relative to it, full path].
  function filesOf(directory, prefix) {
    var found = [];
    FS.readdir(directory).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = directory + '/' + name;
      var mode = FS.stat(path).mode;
      if (FS.isDir(mode)) {
        found = found.concat(filesOf(path, prefix + name + '/'));
      } else if (FS.isFile(mode)) {
        found.push([prefix + name, path]);
      }
    });
    return found;
  }

  // failure: null, or the DOMException (or text) that stopped the write.
  function report(id, failure) {
    Module.qsStorage.pending--;
    var text = failure === null ? 0 : allocateUTF8(String(failure && failure.message || failure));
    var full = failure !== null && failure.name === 'QuotaExceededError';
    Module['_qs_storage_persisted'](id, text, full ? 1 : 0);
    if (text) _free(text);
  }

  return {
    // Persists committed so far and still under way; a test waits on them before closing a tab.
    completed: 0,
    pending: 0,

    open: function (directory) {
      return openDatabase().then(function (opened) {
        database = opened;
        return load(directory);
      }).catch(function (error) {
        throw new Error('The saved game cannot be opened in this browser: ' + (error && error.message || error));
      });
    },

    // Once the program runs: whether the browser keeps the folder.
    started: sayWhetherKept,

    // The files are read now, in this turn, so the transaction holds the
    // folder exactly as the program left it; transactions commit in order.
    persist: function (directory, id) {
      Module.qsStorage.pending++;
      if (!Module.qsHoldsAccount()) {
        report(id, 'another tab of this browser plays the game now');
        return;
      }
      try {
        var transaction = database.transaction(storeName, 'readwrite', {durability: 'strict'});
        var store = transaction.objectStore(storeName);
        store.clear();
        filesOf(directory, '').forEach(function (file) { store.put(FS.readFile(file[1]), file[0]); });
        transaction.oncomplete = function () {
          Module.qsStorage.completed++;
          report(id, null);
          askToKeep();
        };
        transaction.onabort = function () {
          report(id, transaction.error || 'the browser abandoned the write');
        };
      } catch (error) {
        report(id, error);
      }
    },
  };
})();

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var directory = '/data';  // BrowserStorage::directory
  FS.mkdir(directory);
  addRunDependency('qs-storage');
  Module.qsStorage.open(directory).then(function () {
    removeRunDependency('qs-storage');
  }, function (error) {
    // The program never starts: nothing it saved could be kept.
    Module.qsShowMessage(error.message || String(error));
  });
});
