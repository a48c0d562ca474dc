// Scanning: the barcodes of an image file, or of what the camera sees, handed to the
// engine one by one as the reader takes them, and what the reader did with each shown:
// the settings a menu code changed, the data it sends, or why it did neither.
(function (Zalmenu) {
  'use strict';

  const { element } = Zalmenu.controls;
  const { reader } = Zalmenu;

  // How often the camera's picture is read, in milliseconds.
  const kCameraInterval = 250;
  // The colour of a found symbol's outline and number on the scanned image.
  const kOutlineColour = '#e0006c';

  class ScanView {
    // `changed()` is called after a menu code changed the settings; `say(text, isError)`
    // tells the page's status; `took(symbol)` is told of each menu code the reader took.
    constructor(engine, parts, changed, say, took) {
      this.engine = engine;
      this.parts = parts;
      this.changed = changed;
      this.say = say;
      this.took = took;
      this.camera = null;
      parts.fileButton.addEventListener('click', () => parts.fileInput.click());
      parts.fileInput.addEventListener('change', () => {
        const file = parts.fileInput.files[0];
        parts.fileInput.value = '';
        if (file) this.scanFile(file);
      });
      parts.cameraButton.addEventListener('click', () => (this.camera ? this.stopCamera() : this.startCamera()));
      parts.clearButton.addEventListener('click', () => {
        parts.output.replaceChildren();
        parts.picture.replaceChildren();
        parts.picture.hidden = true;
      });
      parts.cameraChoice.addEventListener('change', () => {
        if (this.camera) this.stopCamera();
        this.startCamera();
      });
    }

    async scanFile(file) {
      const output = this.parts.output;
      output.setAttribute('aria-busy', 'true');
      try {
        await this.scanImage(file);
      } finally {
        output.setAttribute('aria-busy', 'false');
      }
    }

    async scanImage(file) {
      const size = await reader.sizeOf(file);
      const tooLarge = size ? this.engine.tooLarge(file.name, size.width, size.height) : '';
      const pixels = size && !tooLarge ? await reader.pixelsOf(file) : null;
      if (!pixels) {
        this.show(file.name, null, tooLarge || "'" + file.name + "' is not an image this browser reads");
        return;
      }
      const symbols = await reader.read(this.engine, pixels);
      this.picture(file.name, pixels, symbols);
      if (symbols.length === 0) {
        this.show(file.name, null, this.engine.nothingFound(file.name));
        return;
      }
      const outOfOrder = this.engine.outOfOrder(file.name, symbols.map((symbol) => symbol.bytes));
      if (outOfOrder) {
        this.show(file.name, null, outOfOrder);
        return;
      }
      this.handle(symbols.map((symbol, index) => ({
        symbol, place: (symbols.length > 1 ? file.name + ' #' + (index + 1) : file.name) + ': ' + symbol.title,
      })));
    }

    // The image scanned, each symbol found outlined and numbered in the order taken.
    picture(name, pixels, symbols) {
      const canvas = element('canvas', { width: pixels.width, height: pixels.height, 'data-symbols': String(symbols.length),
        role: 'img', 'aria-label': name + ': ' + symbols.length + (symbols.length === 1 ? ' barcode found' : ' barcodes found') });
      const context = canvas.getContext('2d');
      context.putImageData(pixels, 0, 0);
      const stroke = Math.max(2, Math.round(Math.max(pixels.width, pixels.height) / 300));
      context.lineWidth = stroke;
      context.strokeStyle = kOutlineColour;
      context.fillStyle = kOutlineColour;
      context.font = 'bold ' + stroke * 8 + 'px sans-serif';
      context.textBaseline = 'bottom';
      symbols.forEach((symbol, index) => {
        context.beginPath();
        symbol.outline.forEach((corner, at) => (at === 0 ? context.moveTo(corner.x, corner.y) : context.lineTo(corner.x, corner.y)));
        context.closePath();
        context.stroke();
        const [topLeft] = symbol.outline;
        context.fillText(String(index + 1), topLeft.x, topLeft.y - stroke);
      });
      this.parts.picture.replaceChildren(canvas);
      this.parts.picture.hidden = false;
    }

    // Each symbol as the reader takes it, in order; the page shows the settings once after.
    handle(placed) {
      let settingsChanged = false;
      let refused = 0;
      for (const { symbol, place } of placed) {
        const answer = this.engine.scan(symbol.bytes, symbol.identifier, symbol.gs1);
        if (answer.kind === 'settings' && answer.ok) this.took(symbol);
        if (answer.kind === 'settings' && answer.changes.length > 0) settingsChanged = true;
        if (!answer.ok) refused += 1;
        this.show(place, answer, answer.ok ? '' : answer.why);
      }
      if (settingsChanged) this.changed();
      this.say(refused > 0 ? refused + ' of ' + placed.length + ' barcodes were refused; see Scan.'
        : 'Scanned ' + placed.length + (placed.length === 1 ? ' barcode.' : ' barcodes.'), refused > 0);
    }

    // One entry of the output: where the symbol was, and what the reader did or why not.
    show(place, answer, why) {
      const parts = [element('span', { class: 'place', text: place })];
      if (answer && answer.kind === 'settings') {
        parts.push(element('code', { class: 'data', text: answer.data }));
        const changes = answer.changes.length > 0 ? answer.changes : ['(no setting changed)'];
        parts.push(element('ul', { class: 'changes' }, changes.map((change) => element('li', { text: change }))));
      } else if (answer && answer.ok) {
        parts.push(element('code', { class: 'sent', text: answer.text }));
      }
      for (const warning of answer ? answer.warnings : []) {
        parts.push(element('span', { class: 'warning', text: 'Note: ' + warning }));
      }
      if (why) parts.push(element('span', { class: 'error', text: why }));
      const item = element('li', { 'data-kind': answer ? answer.kind : 'none', 'data-ok': String(!why) }, parts);
      this.parts.output.append(item);
      item.scrollIntoView({ block: 'nearest' });
      if (!answer) this.say(why, true);
    }

    async startCamera() {
      const media = navigator.mediaDevices;
      if (!media || !media.getUserMedia) {
        this.say('This browser gives the page no camera; scan an image file instead.', true);
        return;
      }
      let stream;
      const chosen = this.parts.cameraChoice.value;
      try {
        stream = await media.getUserMedia({
          video: chosen ? { deviceId: { exact: chosen } } : { facingMode: 'environment' }, audio: false,
        });
      } catch (refused) {
        const why = refused.name === 'NotAllowedError' ? 'the camera may not be used by this page'
          : refused.name === 'NotFoundError' ? 'there is no camera' : String(refused.message || refused);
        this.say('The camera cannot be used: ' + why + '; scan an image file instead.', true);
        return;
      }
      const video = this.parts.video;
      video.srcObject = stream;
      video.hidden = false;
      try {
        await video.play();
      } catch (refused) {
        for (const track of stream.getTracks()) track.stop();
        video.hidden = true;
        this.say('The camera cannot be shown: ' + String(refused.message || refused), true);
        return;
      }
      this.camera = {
        stream, seen: new Set(), busy: false, canvas: document.createElement('canvas'),
        timer: setInterval(() => this.readFrame(), kCameraInterval),
      };
      await this.listCameras(stream);
      this.parts.cameraButton.textContent = 'Stop the camera';
      this.parts.cameraButton.setAttribute('aria-pressed', 'true');
      this.say('The camera is on: hold a barcode in front of it.');
    }

    // The cameras to choose from, named once the page may use one; the one in use chosen.
    async listCameras(stream) {
      const cameras = (await navigator.mediaDevices.enumerateDevices()).filter((device) => device.kind === 'videoinput');
      const using = stream.getVideoTracks()[0].getSettings().deviceId;
      const choice = this.parts.cameraChoice;
      choice.replaceChildren(...cameras.map((camera, index) => element('option', {
        value: camera.deviceId, text: camera.label || 'Camera ' + (index + 1), selected: camera.deviceId === using,
      })));
      choice.closest('label').hidden = cameras.length === 0;
    }

    stopCamera() {
      clearInterval(this.camera.timer);
      for (const track of this.camera.stream.getTracks()) track.stop();
      this.camera = null;
      this.parts.video.srcObject = null;
      this.parts.video.hidden = true;
      this.parts.cameraButton.textContent = 'Scan with the camera';
      this.parts.cameraButton.setAttribute('aria-pressed', 'false');
      this.say('The camera is off.');
    }

    // A symbol is taken once while it stays in view, as a reader takes it once per
    // trigger; it is taken again after a picture without it.
    async readFrame() {
      const camera = this.camera;
      const video = this.parts.video;
      if (!camera || camera.busy || video.videoWidth === 0) return;
      camera.busy = true;
      try {
        const { canvas } = camera;
        canvas.width = video.videoWidth;
        canvas.height = video.videoHeight;
        const context = canvas.getContext('2d', { willReadFrequently: true });
        context.drawImage(video, 0, 0);
        const symbols = await reader.read(this.engine, context.getImageData(0, 0, canvas.width, canvas.height));
        const keyOf = (symbol) => symbol.identifier + ' ' + symbol.bytes.join(',');
        const fresh = symbols.filter((symbol) => !camera.seen.has(keyOf(symbol)));
        camera.seen = new Set(symbols.map(keyOf));
        if (fresh.length > 0 && this.camera === camera) {
          this.handle(fresh.map((symbol) => ({ symbol, place: 'camera: ' + symbol.title })));
        }
      } finally {
        camera.busy = false;
      }
    }
  }

  Zalmenu.ScanView = ScanView;
})(window.Zalmenu);
