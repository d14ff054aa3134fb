# The library's progress bar: four frames of the animation shown while the amount of work is not
# yet known, and the end of the filled part. Each is drawn from the bar's corner and clipped to it.

resource 'PICT' 4001 { png "progress/busy-1.png" }
resource 'PICT' 4002 { png "progress/busy-2.png" }
resource 'PICT' 4003 { png "progress/busy-3.png" }
resource 'PICT' 4004 { png "progress/busy-4.png" }
resource 'PICT' 4005 { png "progress/fill-end.png" }
