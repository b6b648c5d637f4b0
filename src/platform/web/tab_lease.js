// One tab of the game per browser and origin: the account lives in the
// origin's IndexedDB, and two tabs playing it would each save over the
// other's rounds. QuillonTabs.hold(waiting, lost) resolves once this tab
// holds the account; before that, waiting() is called once if another tab
// holds it, and this tab takes it by itself when that one closes. The page
// asks for nothing else until it holds the account, so a refused tab
// downloads nothing.
//
// Web Locks (secure origins) hold the account for as long as the page
// lives. Where they are missing (a plain-http address on a network) a lease
// does: a record in localStorage that the holder renews, a BroadcastChannel
// on which the holder answers every claim (a hidden tab's timers may be
// slowed past the lease's length, its messages are not), and a claim that
// waits for objections before it takes the lease; of two tabs claiming at
// once the earlier claim wins. A holder that finds the lease taken from it
// (a tab frozen by the browser for longer than the lease) calls lost() and
// from then on holds() answers false, so the game stops before its next turn.
var QuillonTabs = (function () {
  'use strict';
  var lockName = 'quillon-slots-data';
  var leaseKey = 'quillon-slots-lease';
  var channelName = 'quillon-slots-tabs';
  var leaseMs = 10000;  // a lease not renewed for this long was held by a tab that is gone
  var renewMs = 2000;
  var answerMs = 500;   // how long a claim waits for an objection
  var retryMs = 2500;   // how often a waiting tab looks again, besides being told of a release

  var holdsNow = function () { return false; };

  function forever() { return new Promise(function () {}); }

  // Held until the page goes: the browser lets go of a lock when its page ends.
  function taken(resolve) {
    holdsNow = function () { return true; };
    resolve();
    return forever();
  }

  function holdWithLocks(waiting) {
    return new Promise(function (resolve) {
      navigator.locks.request(lockName, {ifAvailable: true}, function (lock) {
        if (lock) return taken(resolve);
        waiting();
        navigator.locks.request(lockName, function () { return taken(resolve); });
        return undefined;
      });
    });
  }

  function holdWithLease(waiting, lost) {
    var me = Date.now().toString(36) + Math.random().toString(36).slice(2);
    var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(channelName)
                                                         : {postMessage: function () {}};
    var holding = false;
    var gone = false;
    var claim = null;  // ours, while it waits for objections
    var told = false;
    var retry = null;

    function read() {
      try {
        return JSON.parse(localStorage.getItem(leaseKey));
      } catch (error) {
        return null;
      }
    }
    function heldElsewhere() {
      var lease = read();
      return !!lease && lease.holder !== me && lease.until > Date.now();
    }
    function renew() {
      try {
        localStorage.setItem(leaseKey, JSON.stringify({holder: me, until: Date.now() + leaseMs}));
      } catch (error) { /* no storage: the channel alone answers claims */ }
    }
    function earlier(a, b) { return a.at < b.at || (a.at === b.at && a.from < b.from); }

    function release() {
      if (!holding || gone) return;
      var lease = read();
      if (lease && lease.holder === me) localStorage.removeItem(leaseKey);
      channel.postMessage({kind: 'released', from: me});
    }
    function loseIt() {
      if (gone) return;
      gone = true;
      lost();
    }
    function keep() {
      if (gone) return;
      if (heldElsewhere()) loseIt(); else renew();
    }

    return new Promise(function (resolve) {
      function wait() {
        if (!told) {
          told = true;
          waiting();
        }
        clearTimeout(retry);
        retry = setTimeout(attempt, retryMs);
      }
      function take() {
        holding = true;
        renew();
        setInterval(keep, renewMs);
        addEventListener('pagehide', release);
        holdsNow = function () {
          if (!gone && heldElsewhere()) loseIt();
          return !gone;
        };
        resolve();
      }
      function attempt() {
        if (holding || claim) return;
        if (heldElsewhere()) {
          wait();
          return;
        }
        claim = {from: me, at: Date.now(), lost: false};
        channel.postMessage({kind: 'claim', from: me, at: claim.at});
        setTimeout(function () {
          var mine = claim;
          claim = null;
          if (mine.lost || heldElsewhere()) wait(); else take();
        }, answerMs);
      }
      channel.onmessage = function (event) {
        var message = event.data || {};
        if (holding) {
          if (message.kind === 'claim' && !gone) {
            renew();
            channel.postMessage({kind: 'held', from: me});
          }
          return;
        }
        if (claim && (message.kind === 'held' || (message.kind === 'claim' && earlier(message, claim)))) {
          claim.lost = true;
        }
        if (!claim && message.kind === 'released') attempt();
      };
      attempt();
    });
  }

  return {
    // Resolves once this tab holds the account.
    hold: function (waiting, lost) {
      return navigator.locks ? holdWithLocks(waiting) : holdWithLease(waiting, lost);
    },
    // Whether this tab still holds it (asked before each turn of the game).
    holds: function () { return holdsNow(); },
    usesLocks: function () { return !!navigator.locks; },
  };
})();
