// The page side of the web host (web_page.h): the canvas, the live region, the title, the
// browser's storage, Web Audio, the book chooser and the page's query.
mergeInto(LibraryManager.library, {
  $LectorPage: {
    context: null,
    image: null,
    audio: null,
    samples: 0,
    sampleFrames: 0,
    storageReady: false,
    storageFolder: null,
    chosen: null,
    books: 0,
  },

  lector_web_start_page__deps: ['$LectorPage', '$IDBFS'],
  lector_web_start_page: function() {
    var page = LectorPage;
    var canvas = document.getElementById('pantalla');
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });

    // The audio context; browsers let it run only after the user's first key or click.
    var AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (AudioContextClass) {
      var context = new AudioContextClass();
      var node = context.createScriptProcessor(2048, 0, 2);
      node.onaudioprocess = function(event) {
        var out = event.outputBuffer;
        var frames = out.length;
        if (page.sampleFrames < frames) {
          if (page.samples) _free(page.samples);
          page.samples = _malloc(frames * 8);
          page.sampleFrames = frames;
        }
        _lector_web_audio_fill(page.samples, frames);
        var mixed = HEAPF32.subarray(page.samples >> 2, (page.samples >> 2) + 2 * frames);
        var left = out.getChannelData(0), right = out.getChannelData(1);
        for (var i = 0; i < frames; i++) {
          left[i] = mixed[2 * i];
          right[i] = mixed[2 * i + 1];
        }
      };
      node.connect(context.destination);
      page.audio = context;
      var resume = function() {
        if (context.state !== 'running') context.resume();
      };
      window.addEventListener('keydown', resume, true);
      window.addEventListener('mousedown', resume, true);
    }

    // Another book: its files, or its folder with the folders inside (the music's), become a
    // folder of their own. A name that would leave that folder is not written.
    var place = function(file) {
      var parts = (file.webkitRelativePath || file.name).split('/');
      if (file.webkitRelativePath) parts.shift();  // the chosen folder itself
      var fine = parts.length > 0 && parts.every(function(p) {
        return p !== '' && p !== '.' && p !== '..';
      });
      return fine ? parts : null;
    };
    var choose = function(input) {
      var files = Array.prototype.slice.call(input.files);
      if (!files.length) return;
      var folder = '/libros/' + (++page.books);
      Promise.all(files.map(function(file) {
        return file.arrayBuffer().then(function(bytes) {
          var parts = place(file);
          if (!parts) return;
          var path = folder + '/' + parts.join('/');
          FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
          FS.writeFile(path, new Uint8Array(bytes));
        });
      })).then(function() {
        page.chosen = folder;
        input.value = '';
        input.blur();
      });
    };
    ['abrir-libro', 'abrir-carpeta'].forEach(function(id) {
      var input = document.getElementById(id);
      if (!input) return;
      input.addEventListener('change', function() { choose(input); });
      // Keys typed on a chooser are the chooser's, not the reader's.
      input.addEventListener('keydown', function(e) { e.stopPropagation(); });
    });

    // A page hidden or left keeps the reader's files in the browser's storage. A page being left
    // runs no more callbacks, so the files go into the storage at once, in requests made before
    // this handler returns, rather than through the steps of a synchronisation.
    var keep = function() {
      _lector_web_keep_files();
      if (!page.storageReady) return;
      var mount = FS.lookupPath(page.storageFolder).node.mount;
      var db = IDBFS.dbs[mount.mountpoint];
      if (!db) return;
      IDBFS.getLocalSet(mount, function(error, local) {
        if (error) return;
        var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        Object.keys(local.entries).forEach(function(path) {
          IDBFS.loadLocalEntry(path, function(error, entry) {
            if (!error) IDBFS.storeRemoteEntry(store, path, entry, function() {});
          });
        });
        // Committed now: the page may be gone before the transaction would end by itself.
        if (transaction.commit) transaction.commit();
      });
      // A page that lives on (hidden) also has the files it removed removed from the storage.
      FS.syncfs(false, function() {});
    };
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden') keep();
    });
    window.addEventListener('pagehide', keep);
  },

  lector_web_present__deps: ['$LectorPage'],
  lector_web_present: function(rgba, width, height, cssWidth, cssHeight) {
    var page = LectorPage;
    var canvas = document.getElementById('pantalla');
    if (canvas.width !== width || canvas.height !== height || !page.image) {
      canvas.width = width;
      canvas.height = height;
      page.context = canvas.getContext('2d');
      page.image = page.context.createImageData(width, height);
    }
    if (canvas.style.width !== cssWidth + 'px') canvas.style.width = cssWidth + 'px';
    if (canvas.style.height !== cssHeight + 'px') canvas.style.height = cssHeight + 'px';
    page.image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
    page.context.putImageData(page.image, 0, 0);
  },

  lector_web_own_pointer: function(own) {
    document.getElementById('pantalla').style.cursor = own ? 'none' : 'auto';
  },

  lector_web_room_width: function() {
    return document.documentElement.clientWidth;
  },

  lector_web_room_height: function() {
    var help = document.getElementById('ayuda');
    return window.innerHeight - (help ? help.offsetHeight : 0);
  },

  lector_web_page_text: function(text) {
    document.getElementById('texto-pagina').textContent = UTF8ToString(text);
  },

  lector_web_title: function(text) {
    document.title = UTF8ToString(text);
  },

  lector_web_notice: function(text) {
    var help = document.getElementById('ayuda');
    help.textContent = UTF8ToString(text);
  },

  lector_web_mount_storage__deps: ['$LectorPage'],
  lector_web_mount_storage: function(folder) {
    var path = UTF8ToString(folder);
    LectorPage.storageFolder = path;
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function() {
      LectorPage.storageReady = true;
    });
  },

  lector_web_storage_ready__deps: ['$LectorPage'],
  lector_web_storage_ready: function() {
    return LectorPage.storageReady ? 1 : 0;
  },

  lector_web_sync_storage__deps: ['$LectorPage'],
  lector_web_sync_storage: function() {
    if (LectorPage.storageReady) FS.syncfs(false, function() {});
  },

  lector_web_audio_rate__deps: ['$LectorPage'],
  lector_web_audio_rate: function() {
    var context = LectorPage.audio;
    return context && context.state === 'running' ? context.sampleRate : 0;
  },

  lector_web_take_book__deps: ['$LectorPage'],
  lector_web_take_book: function(buffer, size) {
    var folder = LectorPage.chosen;
    if (!folder) return 0;
    LectorPage.chosen = null;
    stringToUTF8(folder, buffer, size);
    return 1;
  },

  lector_web_query: function(buffer, size) {
    var lines = '';
    new URLSearchParams(location.search).forEach(function(value, name) {
      lines += name + '\n' + value + '\n';
    });
    var needed = lengthBytesUTF8(lines) + 1;
    if (buffer) stringToUTF8(lines, buffer, size);
    return needed;
  },
});
