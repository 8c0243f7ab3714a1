// A stand-in until the page's own script: shows the state as it comes.
'use strict';
const events = new EventSource('events');
events.addEventListener('state', (event) => {
  document.getElementById('state').textContent = JSON.stringify(JSON.parse(event.data), null, 2);
});
