// The page's learning records. The school's class.ini beside the page is read into the game before
// it starts; the statements the game makes of each answer wait in IndexedDB until the school's
// record store has taken them (while offline, and across reloads), and the page offers every
// statement of the slots' logs as a download.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('class');
  fetch('class.ini', { cache: 'no-store' })
    .then(function (answer) { return answer.ok ? answer.arrayBuffer() : null; })
    .then(function (bytes) { if (bytes) FS.writeFile('/class.ini', new Uint8Array(bytes)); })
    .catch(function () {})
    .then(function () { removeRunDependency('class'); });
});

var recordsDb = null;
function openRecords() {
  if (!recordsDb) {
    recordsDb = new Promise(function (resolve, reject) {
      var request = indexedDB.open('mirukadora-records', 1);
      request.onupgradeneeded = function () {
        request.result.createObjectStore('waiting', { keyPath: 'id' });
      };
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function () { reject(request.error); };
    });
  }
  return recordsDb;
}

function recordsStep(mode, act) {
  return openRecords().then(function (db) {
    return new Promise(function (resolve, reject) {
      var step = db.transaction('waiting', mode);
      var result = act(step.objectStore('waiting'));
      step.oncomplete = function () { resolve(result && result.result); };
      step.onerror = function () { reject(step.error); };
    });
  });
}

// Sends what waits, in one request per record store; what the store took (or already holds) is
// taken off the queue, the rest waits for the next answer or for the network to come back.
var sending = Promise.resolve();
Module.sendStatements = function () {
  sending = sending.then(function () {
    if (!navigator.onLine) return;
    return recordsStep('readonly', function (store) { return store.getAll(); }).then(function (all) {
      var stores = {};
      (all || []).forEach(function (w) { (stores[w.store] = stores[w.store] || []).push(w); });
      return Promise.all(Object.keys(stores).map(function (url) {
        var batch = stores[url];
        return fetch(url, {
          method: 'POST',
          credentials: 'include',
          headers: { 'Content-Type': 'application/json', 'X-Experience-API-Version': '1.0.3' },
          body: '[' + batch.map(function (w) { return w.json; }).join(',') + ']'
        }).then(function (answer) {
          if (!answer.ok && answer.status != 409) return;
          return recordsStep('readwrite', function (store) {
            batch.forEach(function (w) { store.delete(w.id); });
          });
        }).catch(function () {});
      }));
    });
  }).catch(function (error) { console.error('mirukadora: the records cannot be sent', error); });
  return sending;
};

Module.queueStatement = function (id, json, store) {
  recordsStep('readwrite', function (waiting) {
    waiting.put({ id: id, json: json, store: store });
  }).then(Module.sendStatements, function (error) {
    console.error('mirukadora: a record cannot be kept', error);
  });
};

Module.waitingStatements = function () {
  return recordsStep('readonly', function (store) { return store.count(); });
};

addEventListener('online', function () { Module.sendStatements(); });
addEventListener('load', function () {
  if (navigator.onLine) Module.sendStatements();
  var button = document.getElementById('records');
  if (!button) return;
  button.addEventListener('click', function () {
    var text = Module._mirukadoraStatements();
    var json = UTF8ToString(text);
    Module._free(text);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([json], { type: 'application/json' }));
    link.download = 'mirukadora-records.json';
    document.body.appendChild(link);
    link.click();
    link.remove();
  });
});
