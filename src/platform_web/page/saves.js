// The saves in the browser: the game's own stores, kept in IndexedDB, read into the game's data folder before
// it starts and written back after each save, by one tab at a time.
//
// Two tabs of the game share one IndexedDB. A tab claims the saves when it reads them: the claim is a number
// in the same database, raised in the same transaction that reads the stores, and every write checks it in
// its own transaction. IndexedDB runs those transactions one after the other, so a tab whose claim was taken
// can never write over what the newer tab read, however the two interleave. A Web Lock on top lets a second
// tab see at once that the game is open elsewhere and ask the player before it takes over.
'use strict';
var MirloxSaves = (function () {
  // The stores the game keeps, by name; nothing else in the database is read. A new store joins this list.
  var names = ['mirloxvenda3', 'mirlox1', 'mirlox2', 'mirlox3', 'mirlox4ep4', 'mirlox4ep5', 'mirloxachievements',
               'mirloxanalytics', 'mirloxoptions'];
  var limit = 4 << 20;  // the largest store the game reads, as on the desktop
  // The database as the earlier builds laid it out (one record per file, keyed by its path), so saves made by
  // them are found and still read by them.
  var dbName = '/data', fileStore = 'FILE_DATA', dbVersion = 21;
  var claimKey = '/data/.mirloxclaim';
  var lockName = 'mirlox-saves';

  var dir = '/data';
  var db = null;
  var claim = 0;       // the claim this tab holds; 0 before it has read the saves
  var lost = false;    // another tab took the saves over
  var written = {};    // path -> the bytes this tab last knows to be in the database
  var onLost = function () {};

  function log(text) { console.log('store: ' + text); }

  function open(done) {
    var idb = window.indexedDB;
    if (!idb) { done(new Error('this browser has no IndexedDB')); return; }
    var req;
    try { req = idb.open(dbName, dbVersion); } catch (err) { done(err); return; }
    req.onupgradeneeded = function () {
      var store = req.result.objectStoreNames.contains(fileStore) ? req.transaction.objectStore(fileStore)
                                                                  : req.result.createObjectStore(fileStore);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
    };
    req.onsuccess = function () { db = req.result; done(null); };
    req.onerror = function () { done(req.error || new Error('the database could not be opened')); };
  }

  function claimOf(record) {
    if (!record || !record.contents) return 0;
    var n = parseInt(new TextDecoder().decode(record.contents), 10);
    return isFinite(n) && n > 0 ? n : 0;
  }
  function claimRecord(n) {
    return {timestamp: new Date(), mode: 33152, contents: new TextEncoder().encode(String(n))};  // 0100600
  }

  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  // Claims the saves and puts the game's stores into the data folder; calls done() when the game may start.
  function load(done) {
    FS.mkdir(dir);
    FS.chmod(dir, 448);  // 0700, as the desktop keeps its saves folder
    open(function (err) {
      if (err) {
        log('the saves could not be read from IndexedDB (' + (err.message || err) + '); starting without them');
        done();
        return;
      }
      var tx = db.transaction([fileStore], 'readwrite'), store = tx.objectStore(fileStore), found = {};
      store.get(claimKey).onsuccess = function (e) {
        claim = claimOf(e.target.result) + 1;
        store.put(claimRecord(claim), claimKey);
      };
      names.forEach(function (name) {
        var key = dir + '/' + name + '.json';
        store.get(key).onsuccess = function (e) { if (e.target.result) found[key] = e.target.result; };
      });
      tx.oncomplete = function () {
        Object.keys(found).forEach(function (key) {
          var contents = found[key].contents;
          if (!(contents instanceof Uint8Array)) contents = contents ? new Uint8Array(contents) : null;
          if (!contents) return;
          if (contents.length > limit) {
            log(key.slice(dir.length + 1) + ' is larger than ' + limit + ' bytes; it is left in IndexedDB unread');
            return;
          }
          FS.writeFile(key, contents);
          written[key] = contents;
        });
        done();
      };
      tx.onerror = tx.onabort = function () {
        log('the saves could not be read from IndexedDB (' + (tx.error || 'aborted') + '); starting without them');
        claim = 0;
        done();
      };
    });
  }

  // The files of the data folder that go to the database: every file the game put there but its temporary
  // ones (".NAME.json.tmp-..."), which are only halfway written.
  function folderFiles() {
    var out = {};
    FS.readdir(dir).forEach(function (f) {
      if (f === '.' || f === '..' || (f[0] === '.' && f.indexOf('.json.tmp-') >= 0)) return;
      var path = dir + '/' + f, st = FS.stat(path);
      if (FS.isFile(st.mode)) out[path] = {mode: st.mode, timestamp: st.mtime};
    });
    return out;
  }

  // Writes what changed in the data folder since the last save; done(error) when it has landed or failed.
  function save(done) {
    if (lost) { done(null); return; }
    if (!db || !claim) { done(new Error('the saves are not open')); return; }
    var files = folderFiles(), changed = {};
    Object.keys(files).forEach(function (path) {
      var bytes = FS.readFile(path);
      if (!sameBytes(bytes, written[path])) changed[path] = bytes;
    });
    var gone = Object.keys(written).filter(function (path) { return !files[path]; });
    if (!Object.keys(changed).length && !gone.length) { done(null); return; }
    var tx = db.transaction([fileStore], 'readwrite'), store = tx.objectStore(fileStore), refused = false;
    store.get(claimKey).onsuccess = function (e) {
      if (claimOf(e.target.result) !== claim) {  // another tab read the saves after this one: nothing of ours goes in
        refused = true;
        tx.abort();
        return;
      }
      Object.keys(changed).forEach(function (path) {
        store.put({timestamp: files[path].timestamp, mode: files[path].mode, contents: changed[path]}, path);
      });
      gone.forEach(function (path) { store.delete(path); });
    };
    tx.oncomplete = function () {
      Object.keys(changed).forEach(function (path) { written[path] = changed[path]; });
      gone.forEach(function (path) { delete written[path]; });
      done(null);
    };
    tx.onabort = function () {
      if (refused) { loseClaim(); done(null); return; }
      done(tx.error || new Error('the write was aborted'));
    };
  }

  function loseClaim() {
    if (lost) return;
    lost = true;
    log('the game goes on in another tab or window; nothing more is saved here');
    onLost();
  }

  // Asks for the saves before the game reads them: `play` runs once this tab may have them; `ask(takeOver)` runs
  // when another tab plays now, and the page calls takeOver() when the player chooses to play here.
  function claimTab(play, ask) {
    var locks = navigator.locks;
    if (!locks || !locks.request) { play(); return; }  // the claim in the database still keeps one writer
    var hold = function (lock) {
      if (!lock) return null;
      play();
      return new Promise(function () {});  // held while this page lives
    };
    // Another tab took the lock over: what this one still has goes in unless that tab has read the saves
    // already (the claim in the database decides), and then this tab writes no more.
    var taken = function (err) {
      if (err && err.name === 'AbortError') save(function () { loseClaim(); });
    };
    locks.request(lockName, {ifAvailable: true}, function (lock) {
      if (lock) return hold(lock);
      ask(function takeOver() { locks.request(lockName, {steal: true}, hold).catch(taken); });
      return null;
    }).catch(taken);
  }

  return {
    claim: claimTab,
    load: load,
    save: save,
    lost: function () { return lost; },
    set onLost(f) { onLost = f; }
  };
})();
