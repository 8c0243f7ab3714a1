# Sourced by the screenshot scripts that run the program under openbox on a
# virtual display: what they share.

# nmea BODY: the sentence with its checksum and CR LF.
nmea() {
  local body=$1 sum=0 i c
  for ((i = 0; i < ${#body}; i++)); do printf -v c '%d' "'${body:i:1}"; sum=$((sum ^ c)); done
  printf '$%s*%02X\r\n' "$body" "$sum"
}

# window CAPTION: the first visible window whose caption holds CAPTION.
window() { xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

# click CAPTION X Y: a click at a point of a window's client area (relative
# to the window, as a frame of the window manager's moves it).
click() {
  xdotool mousemove --window "$(window "$1")" "$2" "$3" click 1
  sleep 0.4
}

# calculate CAPTION: in the calculator (with that caption, open and
# empty), 54°30′ N 18°40′ E typed in and AOR-E and IOR ticked.
calculate() {
  xdotool type --delay 60 "5430"
  click "$1" 205 49                              # N
  xdotool type --delay 60 "01840"
  click "$1" 205 104                             # E
  click "$1" 60 240                              # AOR-E
  click "$1" 70 384                              # IOR
}
